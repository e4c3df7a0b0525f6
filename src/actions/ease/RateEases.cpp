/*
 * Reshapes linear progress with a power of `Rate`, then hands the result to
 * `CCActionEase::Update`.
 */
#include "actions/ease/RateEases.h"

#include "actions/math3d/MathHelper.h"

namespace RQAction {

bool CCEaseRateAction::InitWithAction(IntervalActionPointer action, float rate) {
  Rate = rate;
  return CCActionEase::InitWithAction(std::move(action));
}

void CCEaseIn::Update(float time) { CCActionEase::Update(Precise::Pow(time, Rate)); }

void CCEaseOut::Update(float time) { CCActionEase::Update(Precise::Pow(time, 1 / Rate)); }

void CCEaseInOut::Update(float time) {
  const float doubled = 2 * time;
  // With a `Rate` of 2, time 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
  CCActionEase::Update(doubled < 1 ? 0.5f * Precise::Pow(doubled, Rate) : 1 - 0.5f * Precise::Pow(2 - doubled, Rate));
}

}  // namespace RQAction
