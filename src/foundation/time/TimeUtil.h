#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/time/DateTime.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Converts between Unix timestamps and the wall clock of the game's reference zone, which is UTC+8 until it is set.
/// The date-times that it makes carry no zone.
struct TimeUtil {
  /// How far the reference zone is ahead of UTC.
  static int32_t TimeZoneSeconds();
  static void SetTimeZoneSeconds(int32_t seconds);

  /// What the reference zone's clocks showed at Unix time 0.
  static DateTime Date1970();

  static DateTime GetDataTimeByTimestamp(int32_t timestamp);
  static DateTime GetGMTDataTimeByTimestamp(int32_t timestamp);
  /// The inverse of `GetDataTimeByTimestamp`. It wraps beyond 32 bits.
  static int32_t GetTimestampByDataTime(DateTime dateTime);

  /// Finds "2024:03:05 07:08:09" (with colons in the date) anywhere in the text; without it, the empty date-time.
  /// Throws `OutOfRangeError` for a date that does not exist.
  static DateTime GetDataTimeByString(std::string_view time);

  /// As in "2024/3/5 07:08". `now_timestamp` is not used.
  static std::string ConvertTimestampToDateString(int32_t timestamp, int32_t now_timestamp = 0);
  /// As in "25:01:01". A negative count reads as 0.
  static std::string ConvertSecsToTime(int32_t iLeftSecs);

  /// Never negative.
  static TimeSpan GetDateTimeSpan(DateTime dateTime1, DateTime dateTime2);

  /// Milliseconds since 1970-01-01 08:00:00, whatever the reference zone.
  static int64_t GetTimestamp(DateTime dateTime);

  /// Unix time minus `TimeZoneSeconds`, plus whatever the device's zone has gained since 1970.
  static int64_t GetLocationTimeStamp();
};

}  // namespace RQFrame
