/*
 * Checks date arithmetic, parsing, conversion between local and universal time, and a wall clock
 * that can be set. The time zone and the wall clock are state of the whole process, so both remain
 * changed after their tests.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/time/DateTime.h"
#include "base/time/WallClock.h"

namespace Engine {
namespace {

TEST(DateTime, CountsTicksFromYearOneAndRefusesWhatDoesNotExist) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  // One day, 13 hours and a quarter second lead to the leap day at 13:00, which hh shows as 01.
  EXPECT_EQ(DateTime(2024, 2, 28).AddSeconds(86400 + 13 * 3600 + 0.25).ToString("yy-M-d hh [HH:mm:ss.fff]"),
            "24-2-29 01 [13:00:00.250]");
  EXPECT_THROW(DateTime(2023, 2, 29), OutOfRangeError);
  // 257 would turn into month 1 if it were cut to a byte before the check.
  EXPECT_THROW(DateTime(2023, 257, 1), OutOfRangeError);
  EXPECT_THROW(DateTime().AddSeconds(-1), OutOfRangeError);
  EXPECT_THROW(DateTime().AddSeconds(1e300), OverflowError);
  EXPECT_EQ((DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 2, 3, 4)).ToString(), "-1.02:03:04");
}

TEST(DateTime, ReadsYearFirstDates) {
  EXPECT_EQ(DateTime::Parse("2024-03-05 07:08:09"), DateTime(2024, 3, 5, 7, 8, 9));
  EXPECT_EQ(DateTime::Parse("2024/3/5T7:08:09.5").Millisecond(), 500);
  for (const char* text : {"", "2024-13-01", "2024-03-05 24:00", "2024-03-05 x"})
    EXPECT_FALSE(DateTime::TryParse(text));
}

TEST(DateTime, ConvertsWithTheZonesOffsetAtThatDate) {
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  EXPECT_EQ(DateTime(2024, 1, 1, 12).ToLocalTime().Hour(), 13);
  // The second conversion must leave a local time alone; otherwise the hour would be 16.
  EXPECT_EQ(DateTime(2024, 7, 1, 12).ToLocalTime().ToLocalTime().Hour(), 14);
  EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToUniversalTime(), DateTime(2024, 3, 31, 0, 30)) << "just before the change";
}

TEST(WallClock, FollowsTheDeviceUntilItIsSet) {
  // Has to come before Set, after which the clock no longer follows the device.
  EXPECT_NEAR(WallClock::UnixTime().TotalSeconds(), static_cast<double>(time(nullptr)), 60);
  WallClock::Set(DateTime(2024, 3, 5));
  WallClock::Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(WallClock::UtcNow(), DateTime(2024, 3, 5, 1));
}

}  // namespace
}  // namespace Engine
