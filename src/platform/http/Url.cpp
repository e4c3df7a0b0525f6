/*
 * Tells local addresses from others, resolves redirects and escapes text, leaving the URL syntax
 * to libcurl and moving its allocated strings into `std::string`.
 */
#include "platform/http/Url.h"

#include <curl/curl.h>

#include <memory>

#include "base/text/Text.h"

namespace Engine {
namespace {

std::string TakeCurlText(char* text) {
  // libcurl allocated the text, so `curl_free` has to release it, which happens after the result
  // has been copied. Null gives an empty text.
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return text ? text : "";
}

}  // namespace

std::optional<std::string> LocalPathOf(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (StartsWithIgnoringCase(url, kScheme)) return std::string(url.substr(kScheme.size()));
  if (url.starts_with('/')) return std::string(url);
  return std::nullopt;
}

std::optional<std::string> ResolveRedirect(const std::string& url, const std::string& location) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  // Setting a second URL on the same handle resolves it against the first: "c d" seen from "/a/b"
  // becomes "/a/c%20d" on the same host. The space is encoded beforehand because the parser
  // refuses it.
  if (location.empty() || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
      curl_url_set(parts.get(), CURLUPART_URL, Replace(location, " ", "%20").c_str(), 0) != CURLUE_OK ||
      curl_url_get(parts.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
    return std::nullopt;
  }
  std::string target = TakeCurlText(text);
  // The resolved address is checked, not `location`, since a relative one has no scheme of its
  // own.
  if (!target.starts_with("http://") && !target.starts_with("https://")) return std::nullopt;
  return target;
}

std::string EscapeForUrl(std::string_view text) {
  if (text.empty()) return {};  // A length of 0 would mean "up to the terminator".
  return TakeCurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace Engine
