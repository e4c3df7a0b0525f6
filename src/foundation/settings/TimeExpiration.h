#pragma once

#include <cstdint>
#include <string>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Named expiry times, kept in the key-value store and compared with the system manager's server time.
/// Main thread only.
struct TimeExpiration {
  /// Lets the key expire `duration` seconds from now, cut to a whole second.
  static void SetExpirationTime(const std::string& timeKey, int64_t duration);
  /// True once the stored time has passed, and when there is none that can be read.
  static bool IsExpirationTime(const std::string& timeKey);
};

}  // namespace RQFrame
