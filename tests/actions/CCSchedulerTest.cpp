/*
 * Pins down the scheduler's two kinds of calls: updates, which run by priority, and timers, which
 * run after them. A frame helper clears a shared trace, advances the scheduler once and returns
 * the names of those called. A timer's first frame only starts it, which is why many tests spend a
 * frame before they look at the result. The rest covers changes made from inside a call, errors,
 * pausing, and the timers that a node makes for itself.
 */
#include "ActionFixtures.h"
#include "support/LogCapture.h"

namespace RQAction {
namespace {

constexpr uint32_t kForever = CCScheduler::kCCRepeatForever;

struct Updated : ICCSelectorProtocol {
  explicit Updated(CCSelector callback) : Callback(std::move(callback)) {}
  void Update(float dt) override { Callback(dt); }
  CCSelector Callback;
};

class Scheduler : public testing::Test {
 protected:
  CCSelector Noting(std::string name) {
    return [this, name](float) { trace.push_back(name); };
  }
  // The scheduler holds the target itself, so callers may ignore the result; tests that watch
  // lifetimes keep it as a weak pointer.
  std::shared_ptr<Updated> AddUpdate(CCSelector callback, int priority) {
    auto target = std::make_shared<Updated>(callback);
    scheduler->ScheduleUpdateForTarget(target, priority, false);
    return target;
  }
  // An interval of 0 without an end means a call on each frame after the first.
  CCSelector AddTimer(CCSelector selector) {
    return scheduler->ScheduleSelector(selector, node, 0, kForever, 0, false);
  }
  Trace Frame(float dt = 1) {
    trace.clear();
    scheduler->update(dt);
    return trace;
  }

  Trace trace;
  std::shared_ptr<CCScheduler> scheduler = New<CCScheduler>();
  std::shared_ptr<CCNode> node = New<CCNode>();
};

TEST_F(Scheduler, TimersFireOnTheirFrames) {
  // A repeat count comes on top of the first call, so 2 gives three calls. The elapsed time is
  // counted from the last call, while the time beyond an interval is carried over: with steps of
  // 0.75, update 3 has 1.5 and leaves 0.5, so update 4 reaches 1.25 and fires with 0.75.
  const struct {
    float interval;
    uint32_t repeat;
    float delay;
    float dt;
    float second_dt;
    Trace calls;  // "update:elapsed", within 13 updates
  } cases[] = {
      {0, 0, 0, 0.25f, 0.25f, {"2:0.25"}},
      {9, 0, 0.5f, 0.25f, 0.25f, {"3:0.5"}},
      {1, 2, 0, 0.25f, 0.25f, {"5:1", "9:1", "13:1"}},
      {1, 1, 0.25f, 0.5f, 0.5f, {"2:0.5", "4:1.25"}},
      {1, kForever, 2, 0.25f, 0.25f, {"9:2", "13:1"}},
      {1,
       kForever,
       0,
       0.75f,
       0.75f,
       {"3:1.5", "4:0.75", "5:0.75", "7:1.5", "8:0.75", "9:0.75", "11:1.5", "12:0.75", "13:0.75"}},
      // After a long frame an endless timer lets the lost time go, and a counted one makes it up.
      {1, kForever, 0, 0.25f, 3.5f, {"2:3.5", "6:1", "10:1"}},
      {1, 6, 0, 0.5f, 3.5f, {"2:3.5", "3:0.5", "4:0.5", "5:0.5", "6:0.5", "7:0.5", "9:1"}},
  };
  for (const auto& [interval, repeat, delay, dt, second_dt, calls] : cases) {
    Trace seen;
    int update = 0;
    const auto note = [&](float elapsed) { seen.push_back(Concat(update, ":", elapsed)); };
    scheduler->ScheduleSelector(note, node, interval, repeat, delay, false);
    while (++update <= 13) scheduler->update(update == 2 ? second_dt : dt);
    EXPECT_EQ(seen, calls);
    // `note` refers to locals of this round, so its timer must be gone before the next one.
    scheduler->UnscheduleAll();
  }
}

TEST_F(Scheduler, SchedulingASelectorAgainOnlyMovesItsNextCall) {
  const CCSelector selector = Noting("a");
  EXPECT_EQ(AddTimer(selector), selector);
  // The timer exists already, so nothing new is returned, and neither the count of 0 nor the pause
  // takes effect.
  EXPECT_FALSE(scheduler->ScheduleSelector(selector, node, 2, 0, 0, true));
  scheduler->TimeScale = 0.5f;
  // Each frame of 2 counts as 1 at half speed. The first starts the timer, the third reaches the
  // new interval of 2, and the fourth calls again after only 1, as the old interval is back.
  for (const size_t calls : {0, 0, 1, 1}) EXPECT_EQ(Frame(2).size(), calls);
}

TEST_F(Scheduler, ASelectorMayChangeTheTimersOfItsTarget) {
  const CCSelector before = AddTimer(Noting("before")), after = Noting("after");
  // Declared first and captured by reference, because the selector must name itself before its
  // timer exists.
  CCSelector own;
  own = AddTimer([&](float) {
    // The running timer, one before it and one after it all go. "last" must still get its turn,
    // and "added" is started in this same frame, so it fires in the next.
    for (const auto& selector : {before, own, after}) scheduler->UnscheduleSelector(selector, node.get());
    AddTimer(Noting("added"));
  });
  AddTimer(after);
  AddTimer(Noting("last"));
  Frame();
  EXPECT_THAT(Frame(), ElementsAre("before", "last"));
  EXPECT_THAT(Frame(), ElementsAre("last", "added"));
}

TEST_F(Scheduler, ASelectorThatThrowsIsLoggedAndEnded) {
  const Testing::LogCapture log;
  // An error in a timer is logged and must not reach this event, which serves errors from updates.
  scheduler->OnUnhandledException += [](auto&) { ADD_FAILURE(); };
  AddTimer([](float) { throw IOError("no"); });
  AddTimer(Noting("next"));
  Frame();
  EXPECT_THAT(Frame(), ElementsAre("next"));
  Frame();
  EXPECT_EQ(log.Count("ExecuteSelector error:IOError: no stack:"), 1);
}

TEST_F(Scheduler, UpdatesRunByPriorityThenByArrivalAndBeforeTimers) {
  AddTimer(Noting("timer"));
  for (const auto& [name, priority] : {std::pair("a", -5), {"b", 0}, {"c", 3}, {"d", -5}, {"e", 10}, {"f", 2}}) {
    AddUpdate(Noting(name), priority);
  }
  Frame();
  EXPECT_THAT(Frame(), ElementsAre("a", "d", "b", "f", "c", "e", "timer"));

  // The timer's node is paused too, although it has no priority. Removing by priority 3 later
  // takes the timer away in the same manner, along with "c" and "e".
  const auto paused = scheduler->PauseAllTargetsWithMinPriority(0);
  EXPECT_TRUE(scheduler->IsTargetPaused(node.get()));
  EXPECT_THAT(Frame(), ElementsAre("a", "d"));
  scheduler->ResumeTargets(paused);
  scheduler->UnscheduleAllWithMinPriority(3);
  EXPECT_THAT(Frame(), ElementsAre("a", "d", "b", "f"));
  scheduler->UnscheduleAll();
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(Scheduler, AnUpdateMayRemoveReviveAndAddOthers) {
  std::weak_ptr<Updated> removed = AddUpdate(Noting("removed"), 3), revived = AddUpdate(Noting("revived"), 4), first;
  first = AddUpdate(
      [&](float) {
        for (const auto& target : {first, removed, revived}) scheduler->UnscheduleUpdateForTarget(target.lock().get());
        // The weak pointer can still be locked, because an unscheduled target is kept until the
        // frame is over. Scheduling it again only revives the old entry: it runs in this frame,
        // keeps priority 4 instead of 99, and is not paused.
        scheduler->ScheduleUpdateForTarget(revived.lock(), 99, true);
        // Priority 2 falls between the running update and the next one, so it is not reached until
        // the following frame, while priority 5 still is.
        AddUpdate(Noting("right behind"), 2);
        AddUpdate(Noting("further on"), 5);
      },
      1);
  EXPECT_THAT(Frame(), ElementsAre("revived", "further on"));
  EXPECT_TRUE(first.expired() && removed.expired());
  EXPECT_THAT(Frame(), ElementsAre("right behind", "revived", "further on"));
}

TEST_F(Scheduler, AnUpdatesErrorLeavesOnlyWhenNobodyListens) {
  AddUpdate([](float) { throw IOError("no"); }, 0);
  AddUpdate(Noting("next"), 0);
  EXPECT_THROW(Frame(), IOError);
  // With a listener the error goes there and the frame carries on to "next"; without one it leaves
  // the frame at once.
  scheduler->OnUnhandledException += [&](const std::exception& error) { trace.push_back(error.what()); };
  EXPECT_THAT(Frame(), ElementsAre("no", "next"));
}

TEST_F(Scheduler, ANodeMakesATimerForEachCallAndKnowsItByItsWrapper) {
  node->SetScheduler(scheduler);
  const CCSelector selector = Noting("call");
  // Each call wraps the selector anew, so the same selector makes three timers. Unscheduling by
  // the selector finds none of them, and by the wrapper just one, which leaves two calls.
  const CCSelector wrapper = node->ScheduleOnce(selector, 0.5f);
  node->ScheduleOnce(selector, 0.5f);
  node->ScheduleOnce(selector, 0.5f);
  node->Unschedule(selector);
  node->Unschedule(wrapper);
  Frame();
  node->PauseSchedulerAndActions();
  EXPECT_THAT(Frame(), IsEmpty());
  node->ResumeSchedulerAndActions();
  EXPECT_THAT(Frame(), ElementsAre("call", "call"));
  // Once the timers have fired, neither the scheduler nor a wrapper may still hold the node.
  EXPECT_EQ(node.use_count(), 1);
}

}  // namespace
}  // namespace RQAction
