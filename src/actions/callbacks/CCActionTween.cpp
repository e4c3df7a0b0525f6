/*
 * Fixes the span between two numbers at the start, then turns each progress into a value for the
 * callback or, without one, for the node.
 */
#include "actions/callbacks/CCActionTween.h"

#include "actions/nodes/CCNode.h"

namespace RQAction {

bool CCActionTween::InitWithDuration(float duration, std::string key, float from, float to) {
  key_ = std::move(key);
  from_ = from;
  to_ = to;
  return CCActionInterval::InitWithDuration(duration);
}

void CCActionTween::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  delta_ = to_ - from_;
}

void CCActionTween::Update(float time) {
  // From 10 to 20, a time of 0.25 gives 20 - 0.75 * 10 = 12.5.
  const float value = to_ - (1 - time) * delta_;  // measured from the end, so that the last value is exact
  if (callback_) {
    callback_(value, key_);
  } else if (auto* receiver = Cast<ICCActionTweenDelegate>(Target())) {
    receiver->UpdateTweenAction(value, key_);
  }
}

}  // namespace RQAction
