/*
 * Splits an address into the parts that a connection needs, using libcurl's URL parser. Both the
 * WebSocket client and the listener's prefixes go through it.
 */
#include "platform/websocket/SocketAddress.h"

#include <curl/curl.h>

#include <memory>

#include "base/Errors.h"

namespace Engine {
namespace {

/// Empty when the address has no such part.
std::string PartOf(CURLU* url, CURLUPart part) {
  // libcurl allocates the text, and the temporary owner frees it after the returned string has
  // copied it.
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
  return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

}  // namespace

SocketAddress SocketAddress::Parse(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // The flag admits schemes that this libcurl cannot transfer itself, so callers must check the
  // scheme.
  if (const CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME)) {
    throw FormatError(std::string("Invalid address: ") + curl_url_strerror(code));
  }
  const std::string host = PartOf(parsed.get(), CURLUPART_HOST);
  const std::string port = PartOf(parsed.get(), CURLUPART_PORT);
  const std::string query = PartOf(parsed.get(), CURLUPART_QUERY);

  SocketAddress address;
  address.Scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
  address.Host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
  address.Port = port.empty() ? (address.IsSecure() ? 443 : 80) : static_cast<uint16_t>(std::stoi(port));
  address.Target = PartOf(parsed.get(), CURLUPART_PATH) + (query.empty() ? "" : "?" + query);
  address.Authority = port.empty() ? host : host + ":" + port;
  return address;
}

}  // namespace Engine
