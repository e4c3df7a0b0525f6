/*
 * Checks the conversions between dates, texts and timestamps, with the zone offset and the wall
 * clock set by hand where the result depends on them.
 */
#include <gtest/gtest.h>

#include "foundation/time/TimeHelper.h"
#include "foundation/time/TimeUtil.h"

namespace RQFrame {
namespace {

TEST(TimeUtil, TimestampsFollowTheReferenceZone) {
  EXPECT_EQ(TimeUtil::ConvertTimestampToDateString(0), "1970/1/1 08:00");
  for (const int32_t timestamp : {INT32_MIN, -1, INT32_MAX}) {
    EXPECT_EQ(TimeUtil::GetTimestampByDataTime(TimeUtil::GetDataTimeByTimestamp(timestamp)), timestamp);
  }
  EXPECT_EQ(TimeUtil::GetTimestampByDataTime(TimeUtil::GetDataTimeByTimestamp(INT32_MAX).AddSeconds(1)), INT32_MIN);

  TimeUtil::SetTimeZoneSeconds(0);
  EXPECT_EQ(TimeUtil::GetDataTimeByTimestamp(0), DateTime(1970, 1, 1));
  // 08:00:01 is 28,801 seconds after midnight, yet gives 1000 ms: this method counts from 08:00
  // even though the offset has just been set to 0.
  EXPECT_EQ(TimeUtil::GetTimestamp(DateTime(1970, 1, 1, 8, 0, 1)), 1000);
}

TEST(TimeUtil, ReadsAndWritesTexts) {
  EXPECT_EQ(TimeUtil::GetDataTimeByString("at 2024:03:05 07:08:09!"), DateTime(2024, 3, 5, 7, 8, 9));
  EXPECT_EQ(TimeUtil::GetDataTimeByString("2024-03-05 07:08:09"), DateTime());
  EXPECT_THROW(TimeUtil::GetDataTimeByString("2024:02:30 07:08:09"), OutOfRangeError);
  EXPECT_EQ(TimeUtil::ConvertSecsToTime(0), "00:00:00");
  EXPECT_EQ(TimeUtil::ConvertSecsToTime(360'061), "100:01:01");
  EXPECT_EQ(TimeUtil::GetDateTimeSpan(DateTime(2024, 1, 1), DateTime(2024, 1, 2)), TimeSpan::FromDays(1));
}

TEST(TimeUtil, TheLocationStampSeesTheDevicesZoneOnlyWhereItHasChanged) {
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  WallClock::Set(DateTime(2024, 1, 1).AddSeconds(0.9999));
  EXPECT_EQ(TimeHelper::Now(), 1'704'067'200'999);
  // Berlin is one hour ahead of UTC in January and two in July. Winter takes off 8 hours and
  // summer 7, so the device's zone counts by its daylight saving hour alone.
  EXPECT_EQ(TimeUtil::GetLocationTimeStamp(), 1'704'067'200 - 8 * 3600);
  WallClock::Set(DateTime(2024, 7, 1));
  EXPECT_EQ(TimeUtil::GetLocationTimeStamp(), TimeHelper::ClientNowSeconds() - 7 * 3600);
}

}  // namespace
}  // namespace RQFrame
