#include <gmock/gmock.h>

#include "actions/RQActionBehaviour.h"
#include "support/Content.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/media/Gestures.h"
#include "support/systems/TestSystem.h"
#include "ui/buttons/ExtendsUtils.h"
#include "widgets/input/AutoFrameRate.h"

namespace RQFrame {
namespace {

using namespace Testing;

int Rate() { return FrameLoop::TargetFrameRate(); }

struct AutoFrameRateTest : testing::Test {
  AutoFrameRateTest() { RunSeconds(6); }

  TestSystem system;
  AutoFrameRate* governor = AutoFrameRate::GetInstance();
};

TEST_F(AutoFrameRateTest, ATouchShrinksAButtonAndRaisesTheRateUntilFiveRealSecondsAfterTheLift) {
  system.Root()->AddComponent<RQAction::RQActionBehaviour>();
  const auto button = InstantiateJson(R"({"Image": {}, "Button": {}})", MakeCanvas())->GetComponent<Button>();
  int clicks = 0;
  ExtendsUtils::AddSoundUIClick(button, [&] { ++clicks; });
  RunFrames();
  EXPECT_EQ(Rate(), 30);

  PressAt(ScreenPointOf(button));
  EXPECT_EQ(Rate(), 60);
  RunSeconds(7);
  EXPECT_EQ(Rate(), 60) << "a resting finger counts";
  EXPECT_TRUE(Near(button->GetTransform()->LocalScale(), {0.9f, 0.9f, 1}));

  Release();
  RunSeconds(1);
  EXPECT_TRUE(Near(button->GetTransform()->LocalScale(), {1, 1, 1}));
  EXPECT_EQ(clicks, 1);
  Time::SetScale(0);
  RunSeconds(4 - kFrameSeconds);
  EXPECT_EQ(Rate(), 60);
  RunFrames();
  EXPECT_EQ(Rate(), 30);
}

TEST_F(AutoFrameRateTest, TheRateIsWrittenOnlyWhenItChanges) {
  FrameLoop::SetTargetFrameRate(45);
  RunFrames(3);
  EXPECT_EQ(Rate(), 45);
}

TEST_F(AutoFrameRateTest, AMouseCountsOnceItIsKnownAndOnlyAsAButtonGoesDown) {
  InputSource::PressMouseButton(0);
  RunFrames();
  EXPECT_EQ(Rate(), 30);

  const LogCapture log;
  governor->SetAutoFrameRate(20, 90, 1.5f);
  EXPECT_THAT(log.Lines(), testing::ElementsAre("[AutoFrameRate] SetAutoFrameRate frameRateDefault:20 frameRateHigh:90 "
                                                "highDurationOfTouch:1.5 InputMousePresent:True"));
  EXPECT_EQ(Rate(), 30);
  InputSource::PressMouseButton(2);
  RunFrames();
  EXPECT_EQ(Rate(), 90);
  RunSeconds(1.5);
  EXPECT_EQ(Rate(), 20);
}

TEST_F(AutoFrameRateTest, StoppingHoldsTheDefault) {
  PressAt({10, 10});
  governor->StopAndSetDefault();
  RunFrames(2);
  EXPECT_EQ(Rate(), 30);
  governor->StartUpdate(false);
  RunFrames();
  EXPECT_EQ(Rate(), 60);
  governor->StartUpdate(true);
  EXPECT_EQ(Rate(), 30);
  RunFrames();
  EXPECT_EQ(Rate(), 60);
}

TEST_F(AutoFrameRateTest, ADestroyedGovernorIsReplaced) {
  EXPECT_EQ(AutoFrameRate::GetInstance(), governor);
  Destroy(governor);
  RunFrames();
  EXPECT_EQ(AutoFrameRate::GetInstance()->GetSceneObject(), system.Root());
  EXPECT_EQ(system.Root()->GetComponents<AutoFrameRate>().size(), 1u);
}

}  // namespace
}  // namespace RQFrame
