/*
 * Checks a queue that runs jobs late in the frame, by priority and within a time budget. Post adds
 * a job that notes its letter and spends simulated time, and RunQueue plays one frame's run and
 * returns the letters. The jobs left over stay queued for the next run.
 */
#include <gmock/gmock.h>

#include "foundation/system/TaskQueue.h"
#include "support/Frames.h"

namespace RQFrame {
namespace {

class TaskQueueTest : public testing::Test {
 protected:
  /// Posts a job that notes `letter` and takes that long.
  void Post(char letter, int32_t priority, double seconds = 0) {
    const Action job = [=, this] {
      ran += letter;
      Time::Spend(seconds);
    };
    queue.PostTask(owner, "job", job, priority);
  }

  std::string RunQueue() {
    queue.OnLateFrame();
    return std::exchange(ran, "");
  }

  TaskQueue queue;
  Handle<SceneObject> owner = SceneObject::Create();
  std::string ran;
};

// Lower numbers run first and equal ones by age. E is posted during the run with -5 and so
// overtakes D, which still waits. The jobs x and y are skipped, one for a destroyed owner and one
// for none.
TEST_F(TaskQueueTest, RunsByPriorityThenByAgeAndDropsJobsWithoutALiveObject) {
  Post('x', 0);
  DestroyNow(std::exchange(owner, nullptr));
  Post('y', 0);
  owner = SceneObject::Create();
  Post('A', 100);
  Post('B', 0);
  Post('C', 100);
  Post('D', 200);
  queue.PostTask(owner, "poster", [&] { Post('E', -5); }, 100);
  EXPECT_EQ(RunQueue(), "BACED");
}

TEST_F(TaskQueueTest, TheBudgetFollowsTheTargetFrameRateUpToSixty) {
  for (int posted = 0; posted < 100; ++posted) Post('j', 100, 0.005);
  // At 5 ms a job, six jobs take 30 ms of a 33.3 ms frame and three take 15 ms of 16.7. Rates of
  // zero, below zero or above 60 are treated like 60.
  for (const auto& [rate, jobs] : {std::pair{30, 6u}, {60, 3u}, {0, 3u}, {-1, 3u}, {120, 3u}}) {
    FrameLoop::SetTargetFrameRate(rate);
    EXPECT_EQ(RunQueue().size(), jobs) << rate;
  }
}

TEST_F(TaskQueueTest, TheBudgetCountsFromTheEndOfThePreviousRun) {
  for (const char letter : {'a', 'b', 'c'}) Post(letter, 100);
  // The idle second has used up the budget before the run begins, yet one job still runs, so the
  // queue cannot stall.
  Time::Spend(1);
  EXPECT_EQ(RunQueue(), "a");
  EXPECT_EQ(RunQueue(), "bc");
}

// The exception leaves OnLateFrame and ends the run, but the failed job is not tried again.
TEST_F(TaskQueueTest, AJobThatThrowsIsGoneAndTheRestWait) {
  queue.PostTask(owner, "broken", [] { throw Error("broken"); }, 0);
  Post('a', 100);
  EXPECT_THROW(queue.OnLateFrame(), Error);
  EXPECT_EQ(ran, "");
  EXPECT_EQ(RunQueue(), "a");
}

}  // namespace
}  // namespace RQFrame
