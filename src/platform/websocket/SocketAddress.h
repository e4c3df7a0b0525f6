#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// The parts of a "ws", "wss", "http" or "https" address that a connection is made from.
struct SocketAddress {
  std::string Scheme;
  /// An IPv6 address stands here without its brackets.
  std::string Host;
  uint16_t Port = 0;
  /// The path and the query.
  std::string Target;
  /// The host and the stated port, as the "Host" header wants them.
  std::string Authority;

  /// Throws `FormatError`.
  static SocketAddress Parse(const std::string& url);

  bool IsSecure() const { return Scheme == "wss" || Scheme == "https"; }
};

}  // namespace Engine
