/*
 * Starts timers on a fresh scene object and records the frames in which they fire, counted from
 * the fixture's construction, to pin down when they fire and when they go away.
 */
#include <gmock/gmock.h>

#include "foundation/time/Timer.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

class TimerTest : public testing::Test {
 protected:
  Handle<Timer> Start(float interval, bool repeat, bool is_real_time) {
    const auto note_frame = [this](Object&, const RQEventArgs&) { frames.push_back(Time::FrameCount() - first_frame); };
    return Timer::StartTimer(SceneObject::Create(), note_frame, interval, repeat, is_real_time);
  }

  const int first_frame = Time::FrameCount();
  std::vector<int> frames;
};

TEST_F(TimerTest, AScaledOneFiresOnReachingItsIntervalAndARealOneOnPassingIt) {
  Time::SetScale(0.5f);
  const auto scaled = Start(1, false, false);
  const auto real = Start(1, false, true);
  RunSeconds(3);
  EXPECT_THAT(frames, ElementsAre(33, 64));
  EXPECT_FALSE(scaled || real);
}

TEST_F(TimerTest, ARepeatingOneCarriesNoTimeOverAndGoesWhenStopped) {
  // 2.5 frames are reached on the third, so it fires at 3 and, with the extra half frame dropped,
  // at 6 rather than 5. The reset after frame 8 discards two elapsed frames, moving the next
  // firing from 9 to 11.
  const auto timer = Start(2.5f * kFrameSeconds, true, false);
  RunFrames(8);
  timer->ResetTimer();
  RunFrames(3);
  EXPECT_THAT(frames, ElementsAre(3, 6, 11));

  timer->StopTimer();
  EXPECT_TRUE(timer);
  RunFrames();
  EXPECT_FALSE(timer);
}

TEST_F(TimerTest, ShowsItsIntervalAndNeedsATarget) {
  const auto timer = Start(5, false, false);
  RunSeconds(1);
  EXPECT_EQ(timer->GetCurrentTimeString(), "05.00");

  LogCapture log;
  EXPECT_FALSE(Timer::StartTimer(nullptr, nullptr, 1));
  EXPECT_TRUE(log.Contains("timer target cannot be null"));
}

}  // namespace
}  // namespace RQFrame
