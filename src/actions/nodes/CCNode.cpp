/*
 * Connects a node to the action manager and the scheduler that run its work, and keeps some
 * bookkeeping for children and transforms. The node holds no list of its actions or timers: each
 * call looks up the current manager or scheduler and passes the node as the key. Both are held
 * weakly, with the process-wide instance as the fallback. The transform functions only store
 * matrices and set dirty flags, which are left for subclasses to act on.
 */
#include "actions/nodes/CCNode.h"

#include "actions/RQActionBehaviour.h"

namespace RQAction {

std::shared_ptr<CCAction> CCNode::RunAction(std::shared_ptr<CCAction> action) {
  ActionManager()->AddAction(action, Shared(this), !IsRunning());
  return action;
}

void CCNode::StopAllActions() { ActionManager()->RemoveAllActionsFromTarget(this); }

void CCNode::StopAction(const std::shared_ptr<CCAction>& action) { ActionManager()->RemoveAction(action.get()); }

void CCNode::StopActionByTag(int tag) { ActionManager()->RemoveActionByTag(tag, this); }

std::shared_ptr<CCAction> CCNode::GetActionByTag(int tag) const { return ActionManager()->GetActionByTag(tag, this); }

int CCNode::NumberOfRunningActions() const { return ActionManager()->NumberOfRunningActionsInTarget(this); }

CCSelector CCNode::Schedule(CCSelector selector, float interval) {
  return Schedule(std::move(selector), interval, CCScheduler::kCCRepeatForever, 0.0f);
}

CCSelector CCNode::Schedule(CCSelector selector, float interval, uint32_t repeat, float delay) {
  // A new closure has a new identity, so the same selector can be scheduled any number of times.
  const auto wrapper = [selector = std::move(selector)](float elapsed) { selector(elapsed); };
  return Scheduler()->ScheduleNewSelector(wrapper, Shared(this), interval, repeat, delay, !IsRunning());
}

void CCNode::Unschedule(const CCSelector& scheduled) { Scheduler()->UnscheduleSelector(scheduled, this); }

void CCNode::UnscheduleAllSelectors() { Scheduler()->UnscheduleAllForTarget(this); }

void CCNode::ScheduleUpdateWithPriority(int priority) {
  Scheduler()->ScheduleUpdateForTarget(Shared(this), priority, !IsRunning());
}

void CCNode::UnscheduleUpdate() { Scheduler()->UnscheduleUpdateForTarget(this); }

void CCNode::PauseSchedulerAndActions() {
  // Timers and actions are filed in separate places under the same node, so both must be told,
  // here and when resuming.
  Scheduler()->PauseTarget(this);
  ActionManager()->PauseTarget(this);
}

void CCNode::ResumeSchedulerAndActions() {
  Scheduler()->ResumeTarget(this);
  ActionManager()->ResumeTarget(this);
}

void CCNode::Cleanup() {
  const auto pin = Shared(this);  // the timers may be all that holds the node
  // This ends the per-frame update as well as the timers.
  UnscheduleAllSelectors();
  StopAllActions();
}

void CCNode::Dispose() {
  // The pin inside Cleanup is gone when that returns, and the base class still needs the node
  // after it.
  const auto pin = Shared(this);
  Cleanup();
  TargetObject::Dispose();
}

std::shared_ptr<CCActionManager> CCNode::ActionManager() const {
  // The lock fails both when no manager was ever set and when the one that was set has been
  // destroyed; either way the shared one takes over.
  const auto own = action_manager_.lock();
  return own ? own : RQActionBehaviour::GetActionManagerInstance();
}

void CCNode::SetActionManager(const std::shared_ptr<CCActionManager>& manager) {
  const auto old = ActionManager();
  action_manager_ = manager;
  // Compares the managers in effect, not the stored pointers, so setting null while the shared one
  // is in use stops nothing. The removal must go to the old manager directly, since StopAllActions
  // would already reach the new one.
  if (ActionManager() != old) old->RemoveAllActionsFromTarget(this);
}

std::shared_ptr<CCScheduler> CCNode::Scheduler() const {
  const auto own = scheduler_.lock();
  return own ? own : RQActionBehaviour::GetSchedulerInstance();
}

void CCNode::SetScheduler(const std::shared_ptr<CCScheduler>& scheduler) {
  const auto old = Scheduler();
  scheduler_ = scheduler;
  // As with the action manager, only a real change of scheduler ends the timers, and it ends them
  // on the old one.
  if (Scheduler() != old) old->UnscheduleAllForTarget(this);
}

void CCNode::ReorderChild(CCNode& child, int z_order) {
  // One counter serves the children of all nodes, so a later call gets a higher number, until it
  // wraps. It starts at 1 because 0 marks a node that has never been ordered.
  static uint32_t next_order_of_arrival = 1;
  // Nothing is sorted here; the flag only records that the order has changed.
  dirty_.ChildOrder = true;
  child.ZOrder = z_order;
  child.order_of_arrival_ = next_order_of_arrival++;
}

int CCNode::Compare(const CCNode& first, const CCNode& second) const {
  // Pairs compare by their first members, then by their second: z 0 with arrival 9 comes before z
  // 1 with arrival 2, and at equal z arrival 7 comes before 9.
  if (std::pair(first.ZOrder, first.order_of_arrival_) < std::pair(second.ZOrder, second.order_of_arrival_)) return -1;
  return &first == &second ? 0 : 1;
}

void CCNode::ChangedChildTag(const std::shared_ptr<CCNode>& child, int old_tag, int new_tag) {
  const auto [first, last] = children_by_tag_.equal_range(old_tag);
  // Several children can share a tag, so the entry is found by the child itself. One that is not
  // listed is simply added: an old tag of -1 enters a new child, and a new tag of -1 takes it out.
  const auto listed = std::find_if(first, last, [&](const auto& entry) { return entry.second == child; });
  if (listed != last) children_by_tag_.erase(listed);
  if (new_tag != kCCNodeTagInvalid) children_by_tag_.emplace(new_tag, child);
}

std::shared_ptr<CCNode> CCNode::GetChildByTag(int tag) const {
  // A multimap keeps equal keys in the order they were inserted, so the first entry is the oldest.
  const auto [first, last] = children_by_tag_.equal_range(tag);
  return first == last ? nullptr : first->second;
}

void CCNode::SetTransform(const CCAffineTransform& transform) {
  affine_transform_ = transform;
  // The matrix given here is already the result, so there is nothing left to work out for it.
  dirty_.Transform = false;
}

void CCNode::SetAdditionalTransform(const CCAffineTransform& transform) {
  additional_transform_ = transform;
  // The node's own transform is marked too, so that a subclass works it out again with the new
  // addition.
  dirty_.AdditionalTransform = dirty_.Transform = true;
}

void CCNode::ForceTransformRefresh() {
  // ChildOrder is left as it is, since it has no bearing on the matrices.
  dirty_.AdditionalTransform = dirty_.WorldTransform = dirty_.Transform = dirty_.Inverse = true;
}

}  // namespace RQAction
