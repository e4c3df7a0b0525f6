/*
 * Drives per-frame updates and interval timers from a single call per frame. Updates sit in
 * priority lists and timers in a table keyed by target, and both are run through the same guarded
 * call with the same scaled time. Pausing and unscheduling a target act on both stores, so the two
 * must be kept in step by any new operation on a target.
 */
#include "actions/scheduling/CCScheduler.h"

#include "actions/scheduling/CCLog.h"

namespace RQAction {
namespace {

auto Calling(const CCSelector& selector) {
  // Holds the selector by reference, so the predicate must be used before the selector is moved or
  // destroyed.
  return [&selector](const CCTimer& timer) { return timer.Selector == selector; };
}

}  // namespace

CCSelector CCScheduler::ScheduleSelector(CCSelector selector, std::shared_ptr<Target> target, float interval,
                                         uint32_t repeat, float delay, bool paused) {
  const auto known = timers_.FindItem(target.get(), Calling(selector));
  // Moving the selector is fine here, as the search that referred to it has ended.
  if (!known) return ScheduleNewSelector(std::move(selector), std::move(target), interval, repeat, delay, paused);
  CCLog::Log("CCSheduler#scheduleSelector. Selector already scheduled. Updating interval from: {0} to {1}",
             known->Interval, interval);
  known->Interval = interval;
  return nullptr;
}

CCSelector CCScheduler::ScheduleNewSelector(CCSelector selector, std::shared_ptr<Target> target, float interval,
                                            uint32_t repeat, float delay, bool paused) {
  if (!target) throw ArgumentNullError("target");
  // The timer gets only a weak reference to the scheduler, which owns it; a strong one would keep
  // both alive for good. The target is copied here and moved on the next line, so the order
  // matters.
  auto timer = New<CCTimer>(Weak(this), target, selector, interval, repeat, delay);
  timers_.Add(std::move(target), std::move(timer), paused);
  return selector;
}

void CCScheduler::UnscheduleSelector(const CCSelector& selector, const Target* target) {
  // An empty selector removes nothing.
  if (selector) timers_.RemoveFirst(target, Calling(selector));
}

void CCScheduler::ScheduleUpdateForTarget(std::shared_ptr<Target> target, int priority, bool paused) {
  if (!target) throw ArgumentNullError("target");
  updates_.Add(std::move(target), priority, paused);
}

void CCScheduler::UnscheduleAllForTarget(const Target* target) {
  timers_.RemoveAll(target);
  updates_.Remove(target);
}

void CCScheduler::UnscheduleAllWithMinPriority(int min_priority) {
  for (const auto& target : timers_.Targets()) UnscheduleAllForTarget(target.get());
  for (const auto& target : updates_.TargetsFrom(min_priority)) UnscheduleAllForTarget(target.get());
}

bool CCScheduler::IsTargetPaused(const Target* target) const {
  if (const auto* timers = timers_.Find(target)) return timers->Paused;
  const auto* update = updates_.Find(target);
  return update && update->Paused;
}

CCScheduler::Targets CCScheduler::PauseAllTargetsWithMinPriority(int min_priority) {
  // Starts with every target that has timers, including those already paused, so `ResumeTargets`
  // wakes these as well. A target listed twice is simply resumed twice, which changes nothing
  // more.
  Targets paused = timers_.Targets();
  for (const auto& target : paused) timers_.SetPaused(target.get(), true);
  for (const auto& target : updates_.TargetsFrom(min_priority)) {
    updates_.Find(target.get())->Paused = true;
    paused.push_back(target);
  }
  return paused;
}

void CCScheduler::ResumeTargets(const Targets& targets) {
  for (const auto& target : targets) ResumeTarget(target.get());
}

void CCScheduler::update(float dt) {
  updates_.Lock();
  // Unlocks on every way out, including an error that leaves a callback. The lists stay locked
  // during the timer pass too, since timers may schedule or unschedule updates.
  const ScopeExit unlock([this] { updates_.Unlock(); });
  // The scaled time is fixed once: with `dt` 0.02 and `TimeScale` 0.5 each callback gets 0.01, and
  // a callback that changes `TimeScale` affects the next frame only.
  const auto update_one = [this, scaled = dt * TimeScale](Target& target) { UpdateGuarded(target, scaled); };
  updates_.Walk(update_one);
  timers_.Pass(update_one);
}

void CCScheduler::Finish(const CCTimer& timer) {
  // A timer that finishes during its own turn is the current one and needs no search. Otherwise it
  // is looked up by address among its target's timers.
  if (timers_.Current() == &timer) {
    timers_.RemoveCurrent();
  } else {
    timers_.RemoveFirst(timer.Target().get(), [&timer](const CCTimer& filed) { return &filed == &timer; });
  }
}

void CCScheduler::SetPaused(const Target* target, bool paused) {
  timers_.SetPaused(target, paused);
  // A target may have timers, an update or both, so a missing update entry is normal.
  if (auto* update = updates_.Find(target)) update->Paused = paused;
}

void CCScheduler::UpdateGuarded(Target& target, float dt) {
  try {
    target.Update(dt);
  } catch (const std::exception& error) {
    // The bare rethrow passes on the original error and ends the frame. Errors not derived from
    // `std::exception` bypass the handler altogether.
    if (!OnUnhandledException) throw;
    OnUnhandledException(error);
  }
}

}  // namespace RQAction
