#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time from year 1 to 9999, in ticks since 0001-01-01 00:00:00, marked with the clock that it was read
/// from. Arithmetic and comparison ignore the mark. A date that does not exist throws `OutOfRangeError`.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  /// 1970-01-01 00:00:00 UTC.
  static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }

  /// Reads "2024-03-05" or "2024/3/5", which " 07:08", " 07:08:09" or "T07:08:09.5" may follow.
  static std::optional<DateTime> TryParse(std::string_view text);
  /// As `TryParse`, throwing `FormatError`.
  static DateTime Parse(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  /// The day's midnight.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  /// Convert with the device's zone. A value without a mark is taken to be of the other kind.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// In `format`, a run of y, M, d, H, h (of twelve), m, s or f (fraction) is that piece with at least as many digits;
  /// "yy" is the year within its century. Everything else is copied. The default is "MM/dd/yyyy HH:mm:ss".
  std::string ToString(std::string_view format = {}) const;

  DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks_) + span).Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

/// How far the device's clocks are ahead of UTC at the moment `utc`.
TimeSpan LocalZoneOffset(DateTime utc);

}  // namespace Engine
