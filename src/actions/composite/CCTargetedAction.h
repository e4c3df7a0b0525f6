#pragma once

#include "actions/model/Inner.h"

namespace RQAction {

/// Runs an action on another node than the one that it is itself run on. It keeps that node alive.
class CCTargetedAction : public CopyableAs<CCTargetedAction, CCActionInterval> {
 public:
  CCTargetedAction(std::shared_ptr<CCNode> target, FiniteActionPointer action) {
    InitWithTarget(std::move(target), std::move(action));
  }

  bool InitWithTarget(std::shared_ptr<CCNode> target, FiniteActionPointer action);
  const std::shared_ptr<CCNode>& ForcedTarget() const { return forced_target_; }

  void StartWithTarget(CCNode* target) override;
  /// Stops the inner action only.
  void Stop() override { inner_->Stop(); }
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCTargetedAction>(forced_target_, inner_.Reversed()); }

 private:
  Inner<CCFiniteTimeAction> inner_;
  std::shared_ptr<CCNode> forced_target_;
  bool is_fresh_ = true;
};

}  // namespace RQAction
