/*
 * Turns text into an endpoint by parsing the address to binary and printing it again, so different
 * spellings of one address compare equal.
 */
#include "net/channels/NetworkHelper.h"

#include <arpa/inet.h>

#include "base/text/NumberText.h"
#include "base/text/Text.h"

namespace RQFrame {

IPEndPoint NetworkHelper::ToIPEndPoint(std::string_view host, int32_t port) {
  const int family = Contains(host, ":") ? AF_INET6 : AF_INET;
  if (family == AF_INET6 && host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

  in6_addr binary{};
  // An `in6_addr` has room for either family.
  if (inet_pton(family, std::string(host).c_str(), &binary) != 1) {
    throw FormatError("Not a numeric address: " + std::string(host));
  }
  if (port < 0 || port > UINT16_MAX) throw OutOfRangeError("port");
  char text[INET6_ADDRSTRLEN];
  return {inet_ntop(family, &binary, text, sizeof text), port};
}

IPEndPoint NetworkHelper::ToIPEndPoint(std::string_view address) {
  // The last colon is the border because IPv6 hosts contain colons: "[::1]:80" gives "[::1]" and
  // 80.
  const size_t colon = address.rfind(':');
  if (colon == std::string_view::npos) throw FormatError("The address has no port: " + std::string(address));
  return ToIPEndPoint(address.substr(0, colon), Parse<int32_t>(address.substr(colon + 1)));
}

}  // namespace RQFrame
