/*
 * Feeds frames of chosen lengths to two frame-time tools and compares what they write to the
 * digit. One is a view with the frame rate and the time over budget, the other a check that logs
 * very late frames. The budget follows the target rate of the FrameLoop, so the tests set that
 * rate first.
 */
#include <gmock/gmock.h>

#include "devtools/frames/DebugFrame.h"
#include "devtools/frames/FrameRateView.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/systems/DevTools.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

class FrameRate : public testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::SetTargetFrameRate(30);
    view_ = OpenDebugOverlay()->frameRateView;
    view_->btn_reset->Press();
  }

  /// Both texts, which are then wiped.
  std::string TakeTexts() const {
    const std::string texts = view_->txt_fps->GetText() + " " + view_->txt_over->GetText();
    view_->txt_fps->SetText("");
    view_->txt_over->SetText("");
    return texts;
  }

  Handle<FrameRateView> view_;
};

TEST_F(FrameRate, ReportsFromTheFirstSlowFrameUntilTheReset) {
  RunFrames(50, 0.02);
  EXPECT_EQ(TakeTexts(), "-- ");
  RunFrames(1, 0.05);
  // 51 frames in 1.05 s give 48.6. The budget at 30 frames a second is 33.3 ms, so the 50 ms frame
  // is 16.7 over, cut to 16.
  EXPECT_EQ(TakeTexts(), "48.6 16/16(ms)") << "the window has grown to 51 frames";
  RunFrames(1, 0.125);
  RunFrames(8, 0.02);
  EXPECT_EQ(TakeTexts(), " ");
  RunFrames(1, 0.02);
  // The window is now the last 10 frames, 0.305 s long. The second text holds the average and the
  // largest excess: 16.7 and 91.7 average 54.
  EXPECT_EQ(TakeTexts(), "32.8 54/91(ms)");
  RunFrames(10, 0.03125);
  EXPECT_EQ(TakeTexts(), "32.0 54/91(ms)");

  // Frames without duration give no rate, so the window grows on to 130 frames in 0.5 s, which is
  // 260.
  RunFrames(129, 0.0);
  RunFrames(1, 0.5);
  EXPECT_EQ(TakeTexts(), "260.0 191/466(ms)") << "frame 201 still counts";
  RunFrames(1, 0.4);
  // After frame 201 both the window and the excesses start afresh: 1 / 0.4 is 2.5, and 400 - 33.3
  // is 366.
  EXPECT_EQ(TakeTexts(), "2.5 366/366(ms)");
  view_->btn_reset->Press();
  RunFrames(20, 0.02);
  EXPECT_EQ(TakeTexts(), " ");
}

TEST_F(FrameRate, TakesItsBudgetFromTheTargetRateAndIgnoresTheTimeScale) {
  Time::SetScale(0.0f);
  FrameLoop::SetTargetFrameRate(0);
  RunFrames(1, 2.0);
  EXPECT_EQ(TakeTexts(), "-- ");
  FrameLoop::SetTargetFrameRate(-1);
  RunFrames(1, 0.5);
  // A target of 0 sets no budget, so the 2 s frame is not slow but still counts in the rate: 2
  // frames in 2.5 s. A target of -1 is measured against 60 frames a second, and 500 - 16.7 is 483.
  EXPECT_EQ(TakeTexts(), "0.8 483/483(ms)");

  view_->setInteractable(false);
  EXPECT_FALSE(view_->btn_reset->IsActiveAndEnabled() || view_->background->Enabled());
}

TEST(DebugFrame, LogsFramesThatAreAThirdOfASecondLate) {
  LogCapture log;
  // The limit is on the excess, not on the frame: at 30 frames a second 366 ms is 332.7 late and
  // passes, while 400 ms is 366.7 late and is logged. With a rate of 0 even 5 s passes.
  const std::pair<int, double> frames[] = {{0, 5.0}, {30, 0.366}, {30, 0.4}, {-1, 0.02}, {-1, 0.5}, {0, 5.0}};
  for (const auto& [rate, seconds] : frames) {
    FrameLoop::SetTargetFrameRate(rate);
    RunFrames(1, seconds);
    DebugFrame::CheckFrame();
  }
  DebugFrame::SaveToFile();
  EXPECT_THAT(log.Lines(), ElementsAre("[严重卡顿] 366ms", "[严重卡顿] 483ms"));

  DebugFrame::Records()[7] = 412;
  DebugFrame::SaveToFile();
  EXPECT_EQ(log.Lines().back(), "Frame:7  Time:412ms");
}

}  // namespace
}  // namespace RQFrame
