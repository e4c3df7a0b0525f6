/*
 * Feeds the inner action 1 minus the progress: 0.25 arrives as 0.75.
 */
#include "actions/composite/CCReverseTime.h"

#include "actions/composite/Children.h"

namespace RQAction {

void CCReverseTime::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  is_fresh_ = true;
  inner_->StartWithTarget(target);
}

void CCReverseTime::Stop() {
  inner_->Stop();
  CCActionInterval::Stop();
}

// The flag is cleared as it is read, so an instant action acts once per start.
void CCReverseTime::Update(float time) { UpdateChild(*inner_, 1 - time, std::exchange(is_fresh_, false)); }

}  // namespace RQAction
