/*
 * Represents a duration as one signed 64-bit count of ticks, from which each reading is computed
 * by division. The factories go through `From`, which checks the range, while the constructor
 * takes ticks as they are. Sums, differences and negation are checked for overflow, and `DateTime`
 * relies on that for its own arithmetic.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

/// A length of time, in ticks of 100 nanoseconds. What does not fit throws `OverflowError`.
class TimeSpan {
 public:
  // Each constant builds on the one before, up to 864,000,000,000 ticks in a day.
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  static TimeSpan FromMilliseconds(double count) { return From(count, TicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return From(count, TicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return From(count, TicksPerMinute); }
  static TimeSpan FromHours(double count) { return From(count, TicksPerHour); }
  static TimeSpan FromDays(double count) { return From(count, TicksPerDay); }

  constexpr int64_t Ticks() const { return ticks_; }

  /// The pieces of "1.02:03:04.005"; all are negative in a negative span.
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // Division cuts toward zero and the remainder keeps the sign, so a span of -90 minutes has -1
  // hours and -30 minutes.
  int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  // The whole span in one unit, where `Hours` gives a piece: 90 minutes are 1.5 here and 1 there.
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  /// Cut toward zero.
  int64_t WholeSeconds() const { return ticks_ / TicksPerSecond; }
  // Counts the whole span, so 1.5 seconds give 1500, while `Milliseconds` gives 500.
  int64_t WholeMilliseconds() const { return ticks_ / TicksPerMillisecond; }

  /// "[-][days.]hh:mm:ss[.fffffff]".
  std::string ToString() const;

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  // Goes through the checked subtraction, because the smallest 64-bit count has no positive
  // counterpart.
  TimeSpan operator-() const { return TimeSpan() - *this; }
  // Compares the ticks; the defaulted form also supplies `==`.
  auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan From(double count, int64_t unit);

  int64_t ticks_ = 0;
};

}  // namespace Engine
