/*
 * Keeps the outer node as its own target but starts the inner action on the forced one, and passes
 * the progress on unchanged.
 */
#include "actions/composite/CCTargetedAction.h"

#include "actions/composite/Children.h"

namespace RQAction {

bool CCTargetedAction::InitWithTarget(std::shared_ptr<CCNode> target, FiniteActionPointer action) {
  // Read first, because the move below leaves `action` null.
  InitWithDuration(Required(action).Duration);
  forced_target_ = std::move(target);
  inner_ = std::move(action);
  return true;
}

void CCTargetedAction::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  is_fresh_ = true;
  inner_->StartWithTarget(forced_target_.get());
}

void CCTargetedAction::Update(float time) { UpdateChild(*inner_, time, std::exchange(is_fresh_, false)); }

}  // namespace RQAction
