/*
 * Makes spans from fractional counts of a unit, writes them as text, and adds and subtracts them
 * with a check that throws instead of letting the ticks wrap.
 */
#include "base/time/TimeSpan.h"

#include <fmt/core.h>

#include <cmath>

#include "base/Errors.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowTooLong() { throw OverflowError("The duration is too long."); }

}  // namespace

TimeSpan TimeSpan::From(double count, int64_t unit) {
  // Written as a negation so that NaN, for which every such comparison is false, is refused as
  // well.
  if (!(std::abs(count) < static_cast<double>(INT64_MAX / unit))) ThrowTooLong();
  // The whole units are multiplied apart: a double cannot hold the ticks of more than 28 years exactly.
  const double whole = std::trunc(count);
  return TimeSpan(static_cast<int64_t>(whole) * unit + std::llround((count - whole) * static_cast<double>(unit)));
}

std::string TimeSpan::ToString() const {
  std::string text = ticks_ < 0 ? "-" : "";
  // The sign stands once in front, so each piece is written without its own.
  if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const int64_t fraction = ticks_ % TicksPerSecond) text += fmt::format(".{:07}", std::abs(fraction));
  return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  // The parameter is a copy and serves as the place for the result.
  if (__builtin_add_overflow(ticks_, other.ticks_, &other.ticks_)) ThrowTooLong();
  return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  if (__builtin_sub_overflow(ticks_, other.ticks_, &other.ticks_)) ThrowTooLong();
  return other;
}

}  // namespace Engine
