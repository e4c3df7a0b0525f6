/*
 * Holds the process's one action manager, scheduler and two call queues, and turns them once a
 * frame. The static methods fill or clear that shared state at any time; the frame hooks consume
 * it, first actions, then timers, then the next calls, and the late calls in the late hook.
 */
#include "actions/RQActionBehaviour.h"

#include <deque>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/loop/Time.h"

namespace RQAction {
namespace {

struct ActionItem {
  Handle<EngineObject> target;
  Action action;
};

using CallQueue = std::deque<ActionItem>;

struct DriverState {
  std::shared_ptr<CCActionManager> action_manager = New<CCActionManager>();
  std::shared_ptr<CCScheduler> scheduler = New<CCScheduler>();
  CallQueue next_calls;
  CallQueue late_calls;
};

DriverState& State() { return ProcessWide<DriverState>(); }

/// Runs the calls that are waiting now; those that they queue wait for the next turn.
void RunWaiting(CallQueue& queue) {
  // The count is taken before the loop: with three calls waiting, a fourth queued by the first
  // stays for the next turn. The check for empty covers a call that drains the queue itself.
  for (size_t waiting = queue.size(); waiting > 0 && !queue.empty(); --waiting) {
    // The item leaves the queue before it runs, so a call that throws is not tried again.
    const ActionItem item = std::move(queue.front());
    queue.pop_front();
    if (!item.target.IsDestroyed()) item.action();
  }
}

}  // namespace

RQ_CLASS(RQActionBehaviour, Component);

const std::shared_ptr<CCActionManager>& RQActionBehaviour::GetActionManagerInstance() { return State().action_manager; }

const std::shared_ptr<CCScheduler>& RQActionBehaviour::GetSchedulerInstance() { return State().scheduler; }

void RQActionBehaviour::AddNextCall(Handle<EngineObject> target, Action action) {
  State().next_calls.push_back({target, std::move(action)});
}

void RQActionBehaviour::AddLateCall(Handle<EngineObject> target, Action action) {
  State().late_calls.push_back({target, std::move(action)});
}

void RQActionBehaviour::Clear() {
  State().action_manager->RemoveAllActions();
  State().scheduler->UnscheduleAll();
}

void RQActionBehaviour::OnFrame() {
  const float dt = Time::Delta();
  State().action_manager->Update(dt);
  State().scheduler->update(dt);
  // This comes after both updates, so a call queued by an action or a timer still runs in the same
  // frame.
  RunWaiting(State().next_calls);
}

void RQActionBehaviour::OnLateFrame() { RunWaiting(State().late_calls); }

}  // namespace RQAction
