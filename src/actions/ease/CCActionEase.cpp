/*
 * Starts and stops the inner action together with the ease, and takes over its duration.
 */
#include "actions/ease/CCActionEase.h"

#include "actions/composite/CCReverseTime.h"

namespace RQAction {

bool CCActionEase::InitWithAction(IntervalActionPointer action) {
  InitWithDuration(Required(action).Duration);
  inner_ = std::move(action);
  return true;
}

void CCActionEase::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  inner_->StartWithTarget(target);
}

void CCActionEase::Stop() {
  inner_->Stop();
  CCActionInterval::Stop();
}

void CCEaseCustom::InitWithAction(IntervalActionPointer action, Curve curve) {
  CCActionEase::InitWithAction(std::move(action));
  EaseFunc = std::move(curve);
}

// An arbitrary curve has no known opposite, so time is turned round instead. The copy keeps the
// new action from driving this one's inner action.
FiniteActionPointer CCEaseCustom::Reverse() { return New<CCReverseTime>(New<CCEaseCustom>(*this)); }

}  // namespace RQAction
