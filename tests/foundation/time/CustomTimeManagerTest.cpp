/*
 * Runs a spawned time manager through simulated frames and compares the scale it reports with the
 * engine's own scale and with its pause and fade flags. A call starts a change and the frames run
 * afterwards carry it out, so the frame counts are part of what is checked.
 */
#include <gmock/gmock.h>

#include "foundation/time/CustomTimeManager.h"
#include "support/Frames.h"

namespace RQFrame {
namespace {

using namespace Testing;

class CustomTimeManagerTest : public testing::Test {
 protected:
  CustomTimeManagerTest() { RunFrames(2); }

  const Handle<CustomTimeManager> time = Spawn<CustomTimeManager>();
};

TEST_F(CustomTimeManagerTest, ClampsTheScaleAndCountsATinyOneAsPaused) {
  struct Case {
    float Given, Read, Engine;
  };
  for (const auto [given, read, engine] : {Case{5, 3, 3}, {-1, 0, 0}, {0.5f, 0.5f, 0.5f}, {0.0005f, 0, 0.0005f}}) {
    time->SetScale(given);
    EXPECT_EQ(time->Scale(), read);
    EXPECT_EQ(Time::Scale(), engine);
    EXPECT_EQ(time->IsPaused(), read == 0);
  }
}

TEST_F(CustomTimeManagerTest, APauseFadesInRealTimeAndClosesAFrameLater) {
  time->Pause(1);
  // Half of a one-second fade from 1 to 0 takes 15 frames, so 30 frames make a second.
  RunFrames(15);
  EXPECT_EQ(time->Scale(), 0.5f);
  EXPECT_TRUE(time->WillPause());
  RunFrames(16);
  EXPECT_TRUE(time->IsPaused());
  EXPECT_TRUE(time->IsFading());
  RunFrames();
  EXPECT_FALSE(time->IsFading() || time->WillPause());
}

TEST_F(CustomTimeManagerTest, EveryFadeComesToAnEnd) {
  time->FadeTo(9, 0.5f);
  RunSeconds(0.6);
  EXPECT_EQ(time->Scale(), 3);
  EXPECT_FALSE(time->IsFading());

  time->Pause();
  time->Play(4, 0.1f);  // each step alone stays below the scale that counts as paused
  RunSeconds(4.1);
  EXPECT_EQ(time->Scale(), 0.1f);
  EXPECT_FALSE(time->IsFading());
  EXPECT_THROW(time->FadeTo(1, 0), OutOfRangeError);
}

TEST_F(CustomTimeManagerTest, ToggleFollowsWhatTheLastCallIntended) {
  time->Pause(1);
  RunFrames(4);
  // Four frames into the pause the scale is still above 0. A toggle that went by the scale would
  // pause again; this one plays at 2 because the last call was a pause.
  time->TogglePause(0, 2);
  RunSeconds(2);
  EXPECT_EQ(time->Scale(), 2);

  time->Pause(1);
  time->Play();
  EXPECT_FALSE(time->IsFading() || time->WillPause());
  time->TogglePause();
  EXPECT_TRUE(time->IsPaused());
  time->TogglePause();
  EXPECT_EQ(time->Scale(), 1);
}

TEST_F(CustomTimeManagerTest, SlowMotionRecoversDespiteAPauseButNotAfterAPlay) {
  time->AutoPlay(0, 0.2f, 2);
  RunSeconds(1.9);
  EXPECT_EQ(time->Scale(), 0.2f);
  time->Pause();
  // 1.9 s and 0.5 s exceed the 2 s of slow motion, so the recovery to 1 falls into the pause and
  // ends it.
  RunSeconds(0.5);
  EXPECT_EQ(time->Scale(), 1);

  time->AutoPlay(0, 0.2f, 1);
  time->Play(0, 2);
  RunSeconds(2);
  EXPECT_EQ(time->Scale(), 2);
}

}  // namespace
}  // namespace RQFrame
