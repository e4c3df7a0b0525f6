/*
 * Tests the job list, the thread wrapper that works it off, and the batch that shares one list
 * among several workers. Latches bring the threads to a known point before a check, and JoinAll
 * waits for them to end before their results are read. The last test covers the routine that
 * stands in for a thread but runs its function on the caller's.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <latch>
#include <set>

#include "base/text/Format.h"
#include "foundation/threads/MultiThread.h"
#include "foundation/threads/ProxyRoutine.h"
#include "foundation/threads/ProxyThread.h"
#include "foundation/threads/ThreadId.h"
#include "foundation/threads/WorkerThreads.h"
#include "support/LogCapture.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::Each;
using testing::ElementsAre;

std::shared_ptr<ITask> Job(Action action) { return std::make_shared<MultiThread::ActionTask>(std::move(action)); }

/// The reports of a batch as "finished/all", and the threads that made them.
struct Reports {
  // The callback holds a pointer to this object, so the tests join the workers before it goes out
  // of scope. The lock is needed because several workers report at once.
  MultiThread::Report Callback() {
    return [this](int32_t finished, int32_t all) {
      const std::scoped_lock lock(Mutex);
      Texts.push_back(Format("{0}/{1}", finished, all));
      Threads.insert(CurrentThreadId());
    };
  }

  std::mutex Mutex;
  std::vector<std::string> Texts;
  std::set<int32_t> Threads;
};

// The withdrawn job is added twice and removed once, which takes out its earlier entry, so the job
// in the middle runs first. During its run one job is running and one pending, which makes 2.
// Clearing drops the pending one, and only the finished job is still counted.
TEST(TaskList, CountsPendingRunningAndFinishedJobs) {
  TaskList list;
  const auto withdrawn = Job([] { ADD_FAILURE(); });
  list.add(withdrawn);
  list.add(nullptr);
  list.add(Job([&] {
    EXPECT_EQ(list.getRunningTaskCount(), 1);
    EXPECT_EQ(list.getAllCount(), 2);
    list.clear();
  }));
  list.add(withdrawn);
  list.remove(withdrawn);

  EXPECT_TRUE(list.execute());
  EXPECT_FALSE(list.execute());
  EXPECT_EQ(list.getFinishCount(), 1);
  EXPECT_EQ(list.getAllCount(), 1);
}

// Each of the four steps throws after noting its letter. The thread logs the exception and goes
// on, so "ha12" comes with four reports.
TEST(ProxyThread, RunsHookActionAndJobsInOrderWhateverTheyThrow) {
  struct Hooked : ProxyThread {
    std::string Trace;
    void Note(char letter) {
      EXPECT_EQ(CurrentThreadId(), ThreadID());
      EXPECT_TRUE(isActive());
      Trace += letter;
      throw Error("broken");
    }
    void run() override { Note('h'); }
  };
  LogCapture log;
  const auto thread = New<Hooked>();
  // The thread owns its runAction, so an owning handle inside it would keep the thread alive for
  // ever. The weak binding avoids that circle.
  thread->runAction = BindWeak(thread, [self = thread.get()] { self->Note('a'); });
  for (const char letter : {'1', '2'}) thread->getTaskList().add(Job([&, letter] { thread->Note(letter); }));
  thread->start();
  WorkerThreads::JoinAll();

  EXPECT_EQ(thread->Trace, "ha12");
  EXPECT_FALSE(thread->isActive());
  EXPECT_NE(thread->ThreadID(), CurrentThreadId());
  EXPECT_EQ(log.Count("broken"), 4);
}

// The two early signals are kept as one: the first wait passes at once, the timed wait runs out,
// and the third one blocks until the last notify. If the second start had run the action again,
// the count would not end at 2.
TEST(ProxyThread, ASignalIsKeptForOneWaitAndASecondStartDoesNothing) {
  const auto thread = New<ProxyThread>();
  std::atomic<int> passed = 0;
  std::latch timed_out(1);
  thread->runAction = [&] {
    thread->wait();
    ++passed;
    thread->wait(1);
    timed_out.count_down();
    thread->wait();
    ++passed;
  };
  thread->notify();
  thread->notify();
  thread->start();
  thread->start();
  timed_out.wait();
  EXPECT_EQ(passed, 1);
  thread->notify();
  WorkerThreads::JoinAll();
  EXPECT_EQ(passed, 2);
}

// The latch makes sure that the action has begun before the abort. The aborted thread wakes from
// its wait and ends without touching the list, so the job is still pending.
TEST(ProxyThread, AbortWakesTheThreadAndLeavesItsJobs) {
  const auto thread = New<ProxyThread>();
  std::latch running(1);
  thread->runAction = [&] {
    running.count_down();
    thread->wait();
  };
  thread->getTaskList().add(Job([] { ADD_FAILURE(); }));
  thread->start();
  running.wait();
  thread->abort();
  EXPECT_FALSE(thread->isActive());
  WorkerThreads::JoinAll();
  EXPECT_EQ(thread->getTaskList().count(), 1);
}

TEST(ProxyThread, ALowPriorityReachesTheSystem) {
  const auto thread = New<ProxyThread>();
  const int normal = getpriority(PRIO_PROCESS, getpid());
  int lowered = normal;
  thread->setPriority(0);
  // On Linux the nice value belongs to the single thread, so it is read with the thread's own id.
  // The lowest priority adds 10, and the system's upper limit is 19.
  thread->runAction = [&] { lowered = getpriority(PRIO_PROCESS, gettid()); };
  thread->start();
  WorkerThreads::JoinAll();
  EXPECT_EQ(lowered, std::min(normal + 10, 19));
}

TEST(ProxyThreadDeathTest, AForgottenThreadIsStoppedAndAwaitedAtExit) {
  const auto leave_a_thread_waiting = [] {
    // Static, because the thread still uses it while the process exits.
    static std::latch running(1);
    const auto thread = New<ProxyThread>();
    thread->runAction = [self = thread.get()] {
      running.count_down();
      self->wait();
      // Reached only if the exit wakes the thread and waits for it. Otherwise the process would
      // end with the 0 passed to exit, and the test would fail.
      std::_Exit(7);
    };
    thread->start();
    running.wait();
    std::exit(0);
  };
  EXPECT_EXIT(leave_a_thread_waiting(), testing::ExitedWithCode(7), "");
}

TEST(MultiThread, ADroppedBatchWithAThrowingJobRunsEveryJobOnceAndEndsOnce) {
  constexpr int kJobs = 200;
  LogCapture log;
  Reports progress, end;
  // Written without a lock, as each job touches only its own element.
  std::vector<int> runs(kJobs);
  std::latch all_five_at_once(5);
  {
    const auto batch = New<MultiThread>();
    for (int job = 0; job < kJobs; ++job) {
      batch->addTask([&, job] {
        ++runs[job];
        // The first five jobs wait for one another, which needs five workers at the same time and
        // makes sure that each of them gets a job.
        if (job < 5) all_five_at_once.arrive_and_wait();
        if (job == 17) throw Error("broken");
      });
    }
    // The handle goes out of scope right after this, so the workers must keep the batch alive
    // themselves.
    batch->start(5, progress.Callback(), end.Callback());
  }
  WorkerThreads::JoinAll();

  EXPECT_THAT(runs, Each(1));
  EXPECT_THAT(end.Texts, ElementsAre("200/200"));
  // One report for each job, including the one that throws, and one more from each of the five
  // workers.
  EXPECT_EQ(progress.Texts.size(), kJobs + 5u);
  EXPECT_EQ(progress.Threads.size(), 5u);
  EXPECT_EQ(log.Count("broken"), 1);
}

// A worker count of 0 falls back to three. Each of them makes its single extra report, and the end
// is still told just once.
TEST(MultiThread, WithoutJobsThreeWorkersReportOnceEach) {
  Reports progress, end;
  New<MultiThread>()->start(0, progress.Callback(), end.Callback());
  WorkerThreads::JoinAll();
  EXPECT_THAT(progress.Texts, ElementsAre("0/0", "0/0", "0/0"));
  EXPECT_THAT(end.Texts, ElementsAre("0/0"));
}

TEST(MultiThread, StopLeavesTheRestPendingAndStillEnds) {
  Reports end;
  const auto batch = New<MultiThread>();
  // Each job writes the flag, and the fourth is the first to set it. The single worker looks at it
  // between jobs, so four are finished, six stay pending, and the end is reported as "4/10".
  for (int job = 1; job <= 10; ++job) batch->addTask([&, job] { batch->Stop = job == 4; });
  batch->start(1, nullptr, end.Callback());
  WorkerThreads::JoinAll();
  EXPECT_THAT(end.Texts, ElementsAre("4/10"));
  EXPECT_EQ(batch->getTaskList().count(), 6);
}

TEST(ProxyRoutine, RunsOnceOnTheMainThreadInsideStart) {
  TestSystem system;
  ValueList arguments;
  const ProxyRoutine routine([&](const Value& argument) { arguments.push_back(argument); });
  routine.Start(5);
  // Checked before any frame has run, so the call must have happened within Start; the frames
  // after it must not repeat it.
  EXPECT_THAT(arguments, ElementsAre(Value(5)));
  RunFrames(2);
  EXPECT_EQ(arguments.size(), 1u);
  // The ids are handed out in the order of construction, even to a routine without a function.
  EXPECT_EQ(ProxyRoutine(nullptr).ManagedThreadId(), routine.ManagedThreadId() + 1);
}

}  // namespace
}  // namespace RQFrame
