#pragma once

#include <cstdint>

#include "base/time/WallClock.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The device's clock as Unix time. Any thread.
struct TimeHelper {
  /// The ticks of 1970-01-01 00:00:00 UTC.
  static constexpr int64_t epoch = 719'162 * TimeSpan::TicksPerDay;

  /// In milliseconds.
  static int64_t ClientNow() { return (WallClock::UtcNow().Ticks() - epoch) / TimeSpan::TicksPerMillisecond; }
  static int64_t Now() { return ClientNow(); }

  static int64_t ClientNowSeconds() { return ClientNow() / 1000; }
};

}  // namespace RQFrame
