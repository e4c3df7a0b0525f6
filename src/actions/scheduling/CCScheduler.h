#pragma once

#include <climits>

#include "actions/scheduling/CCTimer.h"
#include "actions/scheduling/TargetTable.h"
#include "actions/scheduling/UpdateLists.h"

namespace RQAction {

/// Calls code at the pace of the frames: first the targets that asked for an update, by priority, then the timers. It
/// keeps a target alive for as long as it has either. Scheduled code may call any of this. Main thread only.
class CCScheduler : public Object {
 public:
  using Target = ICCSelectorProtocol;
  using Targets = std::vector<std::shared_ptr<Target>>;

  static constexpr uint32_t kCCRepeatForever = 0xFFFFFFFF;
  static constexpr int kCCPrioritySystem = INT_MIN;
  static constexpr int kCCPriorityNonSystemMin = INT_MIN + 1;

  /// Multiplies the frame time.
  float TimeScale = 1.0f;
  /// Gets the errors of update callbacks, and the update goes on; without a handler they leave `update`. Errors of
  /// selectors never come here: their timers log them.
  Multicast<void(const std::exception&)> OnUnhandledException;

  /// Adds a `CCTimer` and returns its selector. When the target has a timer with that selector already, only changes
  /// the time to its next call, and returns null. `paused` counts only for a target that has no other timers.
  CCSelector ScheduleSelector(CCSelector selector, std::shared_ptr<Target> target, float interval, uint32_t repeat,
                              float delay, bool paused);
  /// The same for a selector that has just been made, which spares the search among the target's timers.
  CCSelector ScheduleNewSelector(CCSelector selector, std::shared_ptr<Target> target, float interval, uint32_t repeat,
                                 float delay, bool paused);
  void UnscheduleSelector(const CCSelector& selector, const Target* target);

  /// Has the target's `Update` called every frame. A target that has that already keeps its priority and its pause,
  /// even when it was unscheduled earlier in the running update.
  void ScheduleUpdateForTarget(std::shared_ptr<Target> target, int priority, bool paused);
  void UnscheduleUpdateForTarget(const Target* target) { updates_.Remove(target); }

  void UnscheduleAllForTarget(const Target* target);
  void UnscheduleAll() { UnscheduleAllWithMinPriority(kCCPrioritySystem); }
  /// Timers have no priority: every target that has one loses everything, its update included.
  void UnscheduleAllWithMinPriority(int min_priority);

  void PauseTarget(const Target* target) { SetPaused(target, true); }
  void ResumeTarget(const Target* target) { SetPaused(target, false); }
  /// Goes by the target's timers if it has any, else by its update.
  bool IsTargetPaused(const Target* target) const;
  Targets PauseAllTargets() { return PauseAllTargetsWithMinPriority(kCCPrioritySystem); }
  /// Pauses all timers, and the updates from that priority up. A target is listed once for each of the two.
  Targets PauseAllTargetsWithMinPriority(int min_priority);
  void ResumeTargets(const Targets& targets);

  /// One frame.
  void update(float dt);

 private:
  friend class CCTimer;

  void Finish(const CCTimer& timer);
  void SetPaused(const Target* target, bool paused);
  void UpdateGuarded(Target& target, float dt);

  TargetTable<Target, CCTimer> timers_;
  UpdateLists updates_;
};

}  // namespace RQAction
