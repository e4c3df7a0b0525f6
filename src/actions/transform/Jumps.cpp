/*
 * Moves a node along a straight line with parabolic hops on top, measured from where it stood at
 * the start.
 */
#include "actions/transform/Jumps.h"

#include "actions/nodes/CCNode.h"

namespace RQAction {

bool CCJumpBy::InitWithDuration(float duration, CCPoint delta, float height, uint32_t jumps) {
  delta_ = delta;
  height_ = height;
  jumps_ = jumps;
  return CCActionInterval::InitWithDuration(duration);
}

void CCJumpBy::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  drift_.Begin(RequiredTarget().Position());
}

void CCJumpBy::Update(float time) {
  CCNode* node = Target();
  if (!node) return;
  // How far the current hop has come, from 0 to 1. With 2 jumps, time 0.25 gives 0.5, where the
  // factor 4 * 0.5 * 0.5 yields the full height.
  const float hop = std::fmod(time * static_cast<float>(jumps_), 1.0f);
  const CCPoint offset = (delta_ * time).Offset(0, height_ * 4 * hop * (1 - hop));
  node->SetPosition(drift_.Advance(node->Position(), offset));
}

void CCJumpTo::StartWithTarget(CCNode* target) {
  CCJumpBy::StartWithTarget(target);
  delta_ = end_ - drift_.Origin;
}

}  // namespace RQAction
