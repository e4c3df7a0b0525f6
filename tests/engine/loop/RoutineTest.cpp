/*
 * Checks on which frame a coroutine resumes, what can stop it, and how the frame loop paces
 * physics and posted work. Routines write to a shared trace with the frame number attached, so one
 * comparison covers both order and timing. A started routine runs at once up to its first yield;
 * the steps after that need RunFrames.
 */
#include <gmock/gmock.h>

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "support/Frames.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> trace;

void Note(const std::string& text) { trace.push_back(text + "@" + std::to_string(Time::FrameCount())); }

// Both parameters are taken by value because a coroutine copies them into its own frame;
// references to the caller's temporaries would dangle after the first suspension.
Steps After(Yield wait, std::string text) {
  co_yield wait;
  Note(text);
}

class Worker : public Component {
 public:
  Steps Repeat(std::string text) {
    // Runs when the coroutine frame is destroyed, so the trace tells a routine that was torn down
    // from one that merely stopped being resumed.
    const ScopeExit unwound([] { Note("unwound"); });
    for (;; co_yield nullptr) Note(text);
  }

  Steps DestroyOwnObject() {
    co_yield nullptr;
    Engine::DestroyNow(GetSceneObject());
    // The object is already destroyed here, yet its name must stay readable until the running step
    // reaches its next yield.
    Note(Name());
    co_yield nullptr;
    Note("never");
  }

  int PhysicsSteps = 0;

 protected:
  void OnStarted() override { Note("started"); }
  void OnPhysicsStep() override { ++PhysicsSteps; }
};
RQ_CLASS(Worker, Component).Method("Repeat", &Worker::Repeat);

class Job : public Operation {
 public:
  using Operation::Complete;
};

TEST(Routine, EachWaitEndsOnItsOwnFrame) {
  const auto job = New<Job>();
  Time::SetScale(0.5f);
  // Frames last 0.1 s, and at half speed 0.5 scaled seconds take 1 s, hence frame 10; the unscaled
  // wait ends on frame 5. The job is completed after frame 6 and noticed on frame 7.
  Start(After(WaitForSeconds(0.5f), "scaled"));
  Start(After(WaitForUnscaledSeconds(0.5f), "unscaled"));
  Start(After(job, "job"));
  Start(After(WaitForEndOfFrame(), "end"));
  Start(After(After(After(nullptr, "inner"), "middle"), "outer"));
  RunFrames(6, 0.1);
  job->Complete();
  RunFrames(6, 0.1);
  EXPECT_THAT(trace, ElementsAre("inner@1", "middle@1", "outer@1", "end@1", "unscaled@5", "job@7", "scaled@10"));
}

TEST(Routine, WaitingForALaterRoutineCostsNoFrame) {
  Start([]() -> Steps {
    co_yield Start(After(nullptr, "inner"));
    Note("outer");
    co_yield Start([]() -> Steps { co_return; }());
    Note("again");
  }());
  RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("inner@1", "outer@1", "again@1"));
}

TEST(Routine, AComponentAddedInMidFrameStartsBeforeTheEndOfThatFrame) {
  Start([]() -> Steps {
    co_yield nullptr;
    Spawn<Worker>();
    co_yield After(WaitForEndOfFrame(), "end");
    // This wait begins during the end of frame 1, so that same pass must not satisfy it; it ends
    // on frame 2.
    co_yield After(WaitForEndOfFrame(), "next end");
  }());
  RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("started@1", "end@1", "next end@2"));
}

TEST(Routine, MayDestroyItsOwnHost) {
  const auto worker = Spawn<Worker>("still readable");
  worker->StartRoutine(worker->DestroyOwnObject());
  RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("started@1", "still readable@1"));
  EXPECT_EQ(EngineObject::Count(), 0u);
}

TEST(Routine, PinsItsObjectWhenAnotherComponentHostsIt) {
  const auto worker = Spawn<Worker>();
  const auto routine = Start(worker->Repeat("tick"));
  DestroyNow(worker->GetSceneObject());
  RunFrames(2);
  // The suspended coroutine still refers to the worker, so the destroyed component stays in memory
  // until the routine is stopped.
  EXPECT_TRUE(worker.Peek());
  routine->Stop();
  EXPECT_FALSE(worker.Peek());
}

TEST(Routine, IsStoppedByHandleByNameAndByItsHostButNotByDisabling) {
  using Stop = void (*)(Handle<Worker>, const RoutineHandle&);
  const Stop ways[] = {
      [](Handle<Worker> worker, const RoutineHandle& routine) { worker->StopRoutine(routine); },
      [](Handle<Worker> worker, const RoutineHandle&) { worker->StopRoutineByName("Repeat"); },
      [](Handle<Worker> worker, const RoutineHandle&) { worker->GetSceneObject()->SetActive(false); },
      [](Handle<Worker> worker, const RoutineHandle&) { DestroyNow(worker); },
  };
  for (const Stop stop : ways) {
    trace.clear();
    const auto worker = Spawn<Worker>();
    worker->SetEnabled(false);
    const auto routine = worker->StartRoutineByName("Repeat", "tick");
    RunFrames();
    stop(worker, routine);
    RunFrames();
    // The first tick comes from the start itself and the second from the frame. Frame numbers are
    // left out because the count runs on from one way to the next.
    EXPECT_THAT(trace, ElementsAre(HasSubstr("tick"), HasSubstr("tick"), HasSubstr("unwound")));
  }
}

TEST(Routine, StoppedFromInsideGoesOnToItsNextYieldAndUnwinds) {
  RoutineHandle self;
  // The handle goes in by address because self is assigned only when Start returns, after the
  // first yield. It is a parameter and not a capture because the lambda object is gone by the time
  // the coroutine resumes.
  self = Start([](const RoutineHandle* routine) -> Steps {
    const ScopeExit unwound([] { Note("unwound"); });
    co_yield nullptr;
    (*routine)->Stop();
    Note("after stop");
    co_yield nullptr;
    Note("never");
  }(&self));
  RunFrames(3);
  EXPECT_TRUE(self->IsDone());
  EXPECT_THAT(trace, ElementsAre("after stop@1", "unwound@1"));
}

TEST(Routine, IsRefusedOnAnInactiveHostAndEndedByAnException) {
  const EngineLogCapture log;
  const auto worker = Spawn<Worker>();
  worker->GetSceneObject()->SetActive(false);
  EXPECT_EQ(worker->StartRoutine(worker->Repeat("never")), nullptr);

  // The exception ends both the inner routine and the one waiting for it, so the outer text is not
  // noted.
  const auto routine = Start(After(
      []() -> Steps {
        co_yield nullptr;
        throw FormatError("broken");
      }(),
      "never"));
  RunFrames(2);
  EXPECT_TRUE(routine->IsDone() && trace.empty());
  EXPECT_THAT(log.Messages(), ElementsAre(HasSubstr("inactive"), "FormatError: broken"));
}

TEST(FrameLoop, PhysicsStepsFollowScaledTimeAtAnyFrameRate) {
  const auto worker = Spawn<Worker>();
  // 144 frames of 1/144 s and 3 frames of 1/3 s make 2 s, so 100 steps mean one per 0.02 s; the
  // ten frames at scale 0 add none.
  RunFrames(144, 1.0 / 144);
  RunFrames(3, 1.0 / 3);
  Time::SetScale(0);
  RunFrames(10);
  EXPECT_EQ(worker->PhysicsSteps, 100);
}

TEST(FrameLoop, RunsWhatAnotherThreadPostsOnTheMainThread) {
  std::thread::id runner;
  std::thread([&] { FrameLoop::Post([&] { runner = std::this_thread::get_id(); }); }).join();
  FrameLoop::Run([] { return Time::FrameCount() < 1; });
  EXPECT_EQ(runner, std::this_thread::get_id());
}

}  // namespace
}  // namespace Engine
