#pragma once

#include "base/time/DateTime.h"

namespace Engine {

/// The date and time of day. It follows the device's clock until it is set. Any thread.
struct WallClock {
  static DateTime UtcNow();
  /// In the device's zone.
  static DateTime Now() { return UtcNow().ToLocalTime(); }

  /// Since 1970-01-01 00:00:00 UTC.
  static TimeSpan UnixTime() { return UtcNow() - DateTime::UnixEpoch(); }

  /// Stops the clock at `utc`; from then on only `Set` and `Advance` move it.
  static void Set(DateTime utc);

  /// Moves the clock, whether it runs or stands.
  static void Advance(TimeSpan span);
};

}  // namespace Engine
