/*
 * Computes the time as a base, either the device's clock or the moment it was stopped at, plus an
 * advance, with one mutex over both so that no reader sees half a change.
 */
#include "base/time/WallClock.h"

#include <chrono>
#include <mutex>
#include <optional>

namespace Engine {
namespace {

constinit std::mutex mutex;
constinit std::optional<DateTime> stopped_at;
constinit TimeSpan advanced_by;

DateTime DeviceTime() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(since_epoch).count());
}

}  // namespace

DateTime WallClock::UtcNow() {
  const std::lock_guard lock(mutex);
  return (stopped_at ? *stopped_at : DeviceTime()) + advanced_by;
}

void WallClock::Set(DateTime utc) {
  const std::lock_guard lock(mutex);
  // Rebuilt from its ticks to carry the UTC mark; a value marked local would pass through
  // `ToLocalTime` unshifted.
  stopped_at = DateTime(utc.Ticks(), DateTimeKind::Utc);
  advanced_by = {};
}

void WallClock::Advance(TimeSpan span) {
  const std::lock_guard lock(mutex);
  advanced_by = advanced_by + span;
}

}  // namespace Engine
