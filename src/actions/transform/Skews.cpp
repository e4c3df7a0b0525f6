/*
 * Moves a node's skew in a straight line over time. StartWithTarget has to run before Update,
 * since it fixes the start and the difference that Update scales by the elapsed fraction.
 */
#include "actions/transform/Skews.h"

#include "actions/nodes/CCNode.h"

namespace RQAction {
namespace {

// Corrects by one turn at most: from 10 to 350 is 340, which becomes -20.
float ShorterWay(float turn) {
  if (turn > 180) return turn - 360;
  return turn < -180 ? turn + 360 : turn;
}

}  // namespace

bool CCSkewTo::InitWithDuration(float duration, float x, float y) {
  goal_ = {x, y};
  return CCActionInterval::InitWithDuration(duration);
}

void CCSkewTo::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  const CCNode& node = RequiredTarget();
  start_ = {std::fmod(node.SkewX(), 180.0f), std::fmod(node.SkewY(), 360.0f)};
  delta_ = {ShorterWay(goal_.x - start_.x), ShorterWay(goal_.y - start_.y)};
}

void CCSkewTo::Update(float time) {
  CCNode* node = Target();
  if (!node) return;
  const Vector2 skew = start_ + delta_ * time;
  node->SetSkewX(skew.x);
  node->SetSkewY(skew.y);
}

void CCSkewBy::StartWithTarget(CCNode* target) {
  CCSkewTo::StartWithTarget(target);
  // The base call is still needed for start_, but its difference treats the goal as an absolute
  // angle. Overwriting it also keeps long turns, so 270 stays 270.
  delta_ = goal_;
}

}  // namespace RQAction
