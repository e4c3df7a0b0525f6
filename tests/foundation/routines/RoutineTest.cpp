/*
 * Checks routines in two settings: driven by hand with Run, and driven by the engine on a host
 * component. Small coroutines write marks into a trace, so its text shows how far each one came
 * and when its scope ended. The engine tests step frames explicitly and compare frame numbers. A
 * frame lasts 1/32 second there, so a wait of 0.25 seconds takes 8 frames.
 */
#include <gmock/gmock.h>

#include "base/ScopeExit.h"
#include "foundation/routines/EngineRoutine.h"
#include "foundation/routines/Routine.h"
#include "support/Frames.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// Notes "<", yields `inner`, and notes ">"; "." marks the end of its scope.
Steps Around(std::string* trace, Yield inner) {
  // The mark is also written when a suspended coroutine is destroyed, so "<." means it was dropped
  // before it could go on.
  const ScopeExit leave([trace] { *trace += "."; });
  *trace += "<";
  co_yield inner;
  *trace += ">";
}

// The action runs on the first step, not when the coroutine is made. It is taken by value so that
// it lives as long as the coroutine.
Steps Do(Action action) {
  action();
  co_return;
}

// Counts the calls to Run, including the one that finishes the routine.
int RunsToFinish(Steps steps) {
  const auto routine = Routine::StartRoutine(std::move(steps));
  int runs = 0;
  for (; !routine->IsFinished(); ++runs) routine->Run();
  return runs;
}

TEST(Routine, ByHandOnlyANullEndsAStep) {
  std::string trace;
  // Two frames are two runs that stop at a null, and the third run finishes.
  EXPECT_EQ(RunsToFinish(Around(&trace, Routine::WaitForNumberOfFrames(2))), 3);
  EXPECT_EQ(RunsToFinish(Around(&trace, Routine::StartRoutine(Routine::WaitForNumberOfFrames(1)))), 2);
  // Driven by hand, an engine wait does not hold the routine: even 100 seconds pass within one
  // run.
  EXPECT_EQ(RunsToFinish(Around(&trace, WaitForSeconds(100))), 1);
  EXPECT_EQ(trace, "<>.<>.<>.");
  EXPECT_EQ(RunsToFinish(Routine::WaitSeconds(0)), 1);
  EXPECT_EQ(RunsToFinish(std::make_shared<WaitIEnumerator>()), 1);
  EXPECT_EQ(Routine::StartRoutine(nullptr), nullptr);
}

TEST(Routine, AWaitIteratorGoesOnWhileItsFlagIsClear) {
  const auto wait = std::make_shared<WaitIEnumerator>();
  // A clear flag keeps the iterator going. Reset sets it again, and the next run finishes.
  wait->waiting = false;
  const auto routine = Routine::StartRoutine(wait);
  routine->Run();
  EXPECT_FALSE(routine->IsFinished());
  wait->Reset();
  routine->Run();
  EXPECT_TRUE(routine->IsFinished());
}

TEST(Routine, ASuspendedOneHoldsWithoutHangingItsDriver) {
  struct Holdable : Routine {
    using Routine::Routine;
    using Routine::SetSuspended;
  };
  std::string trace;
  // Declared before it is filled, because the action refers to the routine and runs only once it
  // is driven.
  std::shared_ptr<Holdable> routine;
  routine = New<Holdable>(Around(&trace, Do([&] { routine->SetSuspended(true); })));
  // Returns although the routine is not finished; looping on until the end would never stop while
  // it is suspended.
  routine->RunUntilIsFinished();
  EXPECT_EQ(trace, "<");
  routine->SetSuspended(false);
  routine->RunUntilIsFinished();
  EXPECT_EQ(trace, "<>.");
}

TEST(Routine, AnExceptionGoesToTheHandlerOrElseToTheDriver) {
  const Action fail = [] { throw FormatError("broken"); };
  EXPECT_THROW(Routine::StartRoutine(Do(fail))->Run(), FormatError);

  std::string trace;
  std::exception_ptr handled;
  const auto routine = Routine::StartRoutine(
      Around(&trace, Do(fail)), [&](Object&, const RoutineExceptionEventArgs& event) { handled = event.Exception; });
  routine->Run();
  EXPECT_TRUE(routine->IsFinished());
  // The failure in the inner steps ends the outer ones as well: their scope closes without
  // reaching ">".
  EXPECT_EQ(trace, "<.");
  EXPECT_TRUE(handled && handled == routine->LastException());
}

class EngineRoutineTest : public testing::Test {
 protected:
  const Handle<Component> host = Spawn<Component>();
  const int first_frame = Time::FrameCount();
  std::vector<int> frames;
  // Notes the frame relative to the start of the test, so 0 means inside the starting call.
  const Action note_frame = [this] { frames.push_back(Time::FrameCount() - first_frame); };
  std::string trace;
};

TEST_F(EngineRoutineTest, StartsInsideTheCallAndHonoursNestedWaitsInScaledTime) {
  Time::SetScale(0.5f);
  for (const Yield& wait : {Yield(WaitForSeconds(0.25f)), Yield(Routine::WaitSeconds(0.25f))}) {
    trace = "";
    const auto routine = EngineRoutine::StartRoutine(host, Around(&trace, Routine::StartRoutine(Around(&trace, wait))));
    // At half speed 0.25 scaled seconds last 0.5 real ones, or 16 frames: nothing moves after 15,
    // and the next frame finishes both levels.
    RunFrames(15);
    EXPECT_EQ(trace, "<<");
    RunFrames();
    EXPECT_EQ(trace, "<<>.>.");
    EXPECT_TRUE(routine->IsFinished());
  }
}

TEST_F(EngineRoutineTest, AStoppedOneLetsGoOfItsIteratorsThoughItIsStillHeld) {
  const auto routine = EngineRoutine::StartRoutine(host, Around(&trace, nullptr));
  host->StopRoutine(routine->Handle);
  // Stopping destroys the coroutine at once, although the returned routine is still held.
  EXPECT_EQ(trace, "<.");
}

TEST_F(EngineRoutineTest, AStepMayDestroyItsOwnHost) {
  EngineRoutine::StartRoutine(host, Around(&trace, Do([&] { DestroyNow(host); })));
  RunFrames();
  EXPECT_EQ(trace, "<>.");

  // On a destroyed host a routine comes back without a handle, a timer task comes back as null,
  // and the small jobs never run.
  EXPECT_EQ(EngineRoutine::StartRoutine(host, Do(note_frame))->Handle, nullptr);
  EngineRoutine::ProcessNextFrame(host, note_frame, 0);
  EngineRoutine::ProcessDelay(nullptr, 0, note_frame);
  EXPECT_EQ(EngineRoutine::ProcessTimerTask(host, 1, note_frame, 1), nullptr);
  EXPECT_THAT(frames, ElementsAre());
}

TEST_F(EngineRoutineTest, SmallJobsComeInTheirFrames) {
  EngineRoutine::ProcessNextFrame(host, note_frame, 0);
  EngineRoutine::ProcessNextFrame(host, note_frame, 2);
  EngineRoutine::ProcessDelay(host, -1, note_frame);
  EngineRoutine::ProcessDelay(host, 0.25f, note_frame);
  RunSeconds(1);
  // Zero frames and a negative delay both run inside the call, the others after 2 and 8 frames.
  EXPECT_THAT(frames, ElementsAre(0, 0, 2, 8));

  int asked = 0;
  EngineRoutine::ProcessUntil(host, [&] { return ++asked == 3; });
  // The condition is asked once within the call, then once per frame until it holds, and not after
  // that.
  EXPECT_EQ(asked, 1);
  RunFrames(5);
  EXPECT_EQ(asked, 3);
}

TEST_F(EngineRoutineTest, ATimerTaskCountsItsCallsAndDoesNotWaitAfterTheLast) {
  EngineRoutine::ProcessTimerTask(host, 0.25f, note_frame, 0);
  EngineRoutine::ProcessTimerTask(host, 0.25f, note_frame, -2);
  const auto counted = EngineRoutine::ProcessTimerTaskWithDelay(host, 0.25f, note_frame, 3, 0.125f);
  RunFrames(20);
  // The delay of 0.125 seconds puts the first call in frame 4, and the next two follow 8 frames
  // apart. Counts of 0 and -2 add no calls.
  EXPECT_THAT(frames, ElementsAre(4, 12, 20));
  EXPECT_TRUE(counted->IsDone());

  frames.clear();
  const auto endless = EngineRoutine::ProcessTimerTask(host, 0.25f, note_frame, EngineRoutine::kForever);
  RunSeconds(1);
  endless->Stop();
  RunSeconds(1);
  // The first call comes without a wait, so one second holds calls at 0, 0.25, 0.5, 0.75 and 1.
  EXPECT_EQ(frames.size(), 5u);
}

}  // namespace
}  // namespace RQFrame
