#include "foundation/time/TimeUtil.h"

#include <algorithm>
#include <atomic>

#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Pattern.h"
#include "base/time/WallClock.h"

namespace RQFrame {
namespace {

constexpr int32_t kEightHours = 8 * 3600;

constinit std::atomic<int32_t> time_zone_seconds = kEightHours;

}  // namespace

int32_t TimeUtil::TimeZoneSeconds() { return time_zone_seconds; }
void TimeUtil::SetTimeZoneSeconds(int32_t seconds) { time_zone_seconds = seconds; }

DateTime TimeUtil::Date1970() { return GetGMTDataTimeByTimestamp(TimeZoneSeconds()); }

DateTime TimeUtil::GetDataTimeByTimestamp(int32_t timestamp) { return Date1970().AddSeconds(timestamp); }

DateTime TimeUtil::GetGMTDataTimeByTimestamp(int32_t timestamp) { return DateTime(1970, 1, 1).AddSeconds(timestamp); }

int32_t TimeUtil::GetTimestampByDataTime(DateTime dateTime) {
  return static_cast<int32_t>((dateTime - Date1970()).WholeSeconds());
}

DateTime TimeUtil::GetDataTimeByString(std::string_view time) {
  static const Pattern kForm(R"((\d{4}):(\d{2}):(\d{2}) (\d{2}):(\d{2}):(\d{2}))", {.Singleline = true});
  const auto match = kForm.Find(time);
  if (!match) return {};
  const auto number = [&match](int group) { return Parse<int>((*match)[group].Text); };
  return {number(1), number(2), number(3), number(4), number(5), number(6)};
}

std::string TimeUtil::ConvertTimestampToDateString(int32_t timestamp, int32_t /*now_timestamp*/) {
  return GetDataTimeByTimestamp(timestamp).ToString("yyyy/M/d HH:mm");
}

std::string TimeUtil::ConvertSecsToTime(int32_t iLeftSecs) {
  const int32_t seconds = std::max(iLeftSecs, 0);
  return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

TimeSpan TimeUtil::GetDateTimeSpan(DateTime dateTime1, DateTime dateTime2) {
  return std::max(dateTime1, dateTime2) - std::min(dateTime1, dateTime2);
}

int64_t TimeUtil::GetTimestamp(DateTime dateTime) {
  return (dateTime - GetGMTDataTimeByTimestamp(kEightHours)).WholeMilliseconds();
}

int64_t TimeUtil::GetLocationTimeStamp() { return (WallClock::Now() - Date1970().ToLocalTime()).WholeSeconds(); }

}  // namespace RQFrame
