/*
 * Runs actions frame by frame from a table keyed by node. Adding files an action and starts it,
 * and each update passes over the table, stepping one action at a time. Since a step may itself
 * remove actions, the table's notion of the current action tells whether the one just stepped is
 * still filed.
 */
#include "actions/scheduling/CCActionManager.h"

#include "actions/nodes/CCNode.h"

namespace RQAction {
namespace {

auto SameAs(const CCAction* action) {
  // Matches by address, so an equal copy of the action is not taken for it.
  return [action](const CCAction& filed) { return &filed == action; };
}

}  // namespace

void CCActionManager::AddAction(std::shared_ptr<CCAction> action, std::shared_ptr<CCNode> target, bool paused) {
  if (!target) throw ArgumentNullError("target");
  if (!action) throw ArgumentNullError("action");
  // Filed before it starts, so the action is already in the table while its own start code runs.
  // If the start throws, the entry is taken out again and the caller gets the error.
  table_.Add(target, action, paused);
  try {
    action->StartWithTarget(target.get());
  } catch (...) {
    table_.RemoveFirst(target.get(), SameAs(action.get()));
    throw;
  }
}

void CCActionManager::RemoveAction(const CCAction* action) {
  // The table is searched under the action's original target, so only that node's actions are
  // looked at.
  if (action) table_.RemoveFirst(action->OriginalTarget(), SameAs(action));
}

void CCActionManager::RemoveActionByTag(int tag, const CCNode* target) {
  table_.RemoveFirst(target,
                     [&](const CCAction& action) { return action.Tag == tag && action.OriginalTarget() == target; });
}

std::shared_ptr<CCAction> CCActionManager::GetActionByTag(int tag, const CCNode* target) const {
  return table_.FindItem(target, [tag](const CCAction& action) { return action.Tag == tag; });
}

void CCActionManager::RemoveAllActions() {
  for (const auto& target : table_.Targets()) RemoveAllActionsFromTarget(target.get());
}

int CCActionManager::NumberOfRunningActionsInTarget(const CCNode* target) const {
  const auto* entry = table_.Find(target);
  return entry ? static_cast<int>(entry->Count()) : 0;
}

CCActionManager::Targets CCActionManager::PauseAllRunningActions() {
  Targets paused;
  for (const auto& target : table_.Targets()) {
    // The exchange returns the old flag, so only nodes that this call paused are listed. A node
    // paused earlier stays paused after `ResumeTargets`.
    if (!std::exchange(table_.Find(target.get())->Paused, true)) paused.push_back(target);
  }
  return paused;
}

void CCActionManager::ResumeTargets(const Targets& targets) {
  for (const auto& target : targets) ResumeTarget(target.get());
}

void CCActionManager::Update(float dt) {
  table_.Pass([this, dt](CCAction& action) { StepCurrent(action, dt); });
}

void CCActionManager::StepCurrent(CCAction& action, float dt) {
  try {
    action.Step(dt);
    // Checked before `IsDone`: an action that removed itself during its step must be neither
    // stopped nor removed a second time.
    const bool was_removed = !table_.Current();
    if (was_removed || !action.IsDone()) return;
    action.Stop();
  } catch (...) {
    // Left in place it would throw in every frame, and nothing after it would ever run again.
    table_.RemoveCurrent();
    throw;
  }
  // Reached only by an action that finished and stopped without an error; one that threw was
  // already removed in the handler.
  table_.RemoveCurrent();
}

}  // namespace RQAction
