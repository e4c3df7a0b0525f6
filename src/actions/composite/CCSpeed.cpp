/*
 * Starts and stops the inner action along with itself, while the header's `Step` scales the time:
 * at speed 2, a frame of 0.1 counts as 0.2.
 */
#include "actions/composite/CCSpeed.h"

namespace RQAction {

bool CCSpeed::InitWithAction(IntervalActionPointer action, float speed) {
  inner_ = std::move(action);
  Speed = speed;
  return true;
}

void CCSpeed::StartWithTarget(CCNode* target) {
  CCAction::StartWithTarget(target);
  inner_->StartWithTarget(target);
}

void CCSpeed::Stop() {
  inner_->Stop();
  CCAction::Stop();
}

}  // namespace RQAction
