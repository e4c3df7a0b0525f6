#pragma once

#include <vector>

#include "actions/model/CCAction.h"
#include "actions/scheduling/ICCSelectorProtocol.h"
#include "actions/scheduling/TargetTable.h"

namespace RQAction {

/// Holds the running actions, grouped by node, and steps them. It keeps a node alive for as long as it has actions.
/// An action may call any of this from its step. Removal never calls the action's `Stop`. Main thread only.
class CCActionManager : public Object, public ICCSelectorProtocol {
 public:
  using Targets = std::vector<std::shared_ptr<CCNode>>;

  /// Starts the action inside the call; its first step comes when a pass next reaches the node. `paused` counts only
  /// for a node that has no other actions.
  void AddAction(std::shared_ptr<CCAction> action, std::shared_ptr<CCNode> target, bool paused);

  void RemoveAction(const CCAction* action);
  /// These two go by the first action with the tag.
  void RemoveActionByTag(int tag, const CCNode* target);
  std::shared_ptr<CCAction> GetActionByTag(int tag, const CCNode* target) const;
  void RemoveAllActionsFromTarget(const CCNode* target) { table_.RemoveAll(target); }
  void RemoveAllActions();
  int NumberOfRunningActionsInTarget(const CCNode* target) const;

  /// A node stays paused only for as long as it has actions.
  void PauseTarget(const CCNode* target) { table_.SetPaused(target, true); }
  void ResumeTarget(const CCNode* target) { table_.SetPaused(target, false); }
  /// Gives the nodes that were not paused already, for `ResumeTargets`.
  Targets PauseAllRunningActions();
  void ResumeTargets(const Targets& targets);

  /// One pass: steps every action, and stops and drops those that are done. An action that throws is dropped too, and
  /// its error ends the pass.
  void Update(float dt) override;

 private:
  void StepCurrent(CCAction& action, float dt);

  TargetTable<CCNode, CCAction> table_;
};

}  // namespace RQAction
