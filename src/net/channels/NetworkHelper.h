#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A numeric address and a port.
struct IPEndPoint {
  /// In its shortest form; an IPv6 address has no brackets.
  std::string Address;
  int32_t Port = 0;

  bool operator==(const IPEndPoint&) const = default;
};

/// A server address as the game remembers it, with the network that it was reached over.
struct IpPort {
  std::string ip;
  int32_t port = 0;
  int64_t saveTime = 0;
  int32_t apnType = 0;
  std::string netWorkType;
};

struct NetworkHelper {
  /// No name is looked up: a host that is no numeric address is a `FormatError`.
  static IPEndPoint ToIPEndPoint(std::string_view host, int32_t port);
  /// Reads "host:port", cut at the last colon.
  static IPEndPoint ToIPEndPoint(std::string_view address);
};

}  // namespace RQFrame
