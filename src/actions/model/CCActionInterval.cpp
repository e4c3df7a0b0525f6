/*
 * Drives an interval action by adding up frame times and handing Update the finished fraction.
 */
#include "actions/model/CCActionInterval.h"

#include <algorithm>

#include "actions/ActionErrors.h"
#include "actions/values/CCMacros.h"

namespace RQAction {

CCActionInterval& CCActionInterval::operator=(const CCActionInterval& other) {
  CopyableAs::operator=(other);
  // The assignment has also copied the source's progress, which this discards.
  InitWithDuration(Duration);
  return *this;
}

bool CCActionInterval::InitWithDuration(float duration) {
  Duration = duration == 0 ? CCMacros::FLT_EPSILON_ : duration;
  Rewind();
  return true;
}

void CCActionInterval::StartWithTarget(CCNode* target) {
  CCAction::StartWithTarget(target);
  Rewind();
}

void CCActionInterval::Step(float dt) {
  // With Duration 1 and steps of 0.5, elapsed_ goes 0, 0.5, 1.
  elapsed_ = std::exchange(first_tick_, false) ? 0.0f : elapsed_ + dt;
  // Duration is a public field and may have been set to 0 since, so the divisor is bounded here
  // too.
  Update(Clamp01(elapsed_ / std::max(Duration, CCMacros::FLT_EPSILON_)));
}

FiniteActionPointer CCActionInterval::Reverse() {
  throw NotImplementedError(DottedName(typeid(*this)) + " has no reverse");
}

void CCActionInterval::Rewind() {
  first_tick_ = true;
  elapsed_ = 0.0f;
}

}  // namespace RQAction
