#pragma once

#include <string>

namespace Engine {

/// What every transport of the process shares. Any thread.
struct Network {
  /// The PEM file of the roots that a server's certificate must lead to. Empty, as at first, means the system's.
  static std::string TrustRoot();
  static void SetTrustRoot(std::string pem_file);

  /// How many connections the frame loop's requests open to one server; further requests wait. 20 at first.
  static int ConnectionLimit();
  static void SetConnectionLimit(int limit);
};

}  // namespace Engine
