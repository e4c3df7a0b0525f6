/*
 * Scales a node from the scale it has at each start. In 2D the start fixes a delta that
 * `CCScaleTo::Update` applies for both classes; in 3D the update blends start and end directly.
 */
#include "actions/transform/Scales.h"

#include "actions/nodes/CCNode.h"

namespace RQAction {

void CCScaleTo::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  const CCNode& node = RequiredTarget();
  start_ = {node.ScaleX(), node.ScaleY()};
  delta_ = goal_ - start_;
}

void CCScaleTo::Update(float time) {
  CCNode* node = Target();
  if (!node) return;
  const Vector2 scale = start_ + delta_ * time;
  node->SetScaleX(scale.x);
  node->SetScaleY(scale.y);
}

void CCScaleBy::StartWithTarget(CCNode* target) {
  CCScaleTo::StartWithTarget(target);
  // Replaces the delta of the base start, which took the factor for a final scale. From 2 with
  // factor 3 it is 6 - 2 = 4.
  delta_ = Vector2::Scale(start_, goal_) - start_;
}

void CCScaleTo3D::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  const CCNode& node = RequiredTarget();
  start_ = {node.ScaleX3D(), node.ScaleY3D(), node.ScaleZ3D()};
}

void CCScaleTo3D::Update(float time) {
  CCNode* node = Target();
  if (!node) return;
  // Unclamped, so a time beyond 1 goes past the end scale.
  const Vector3 scale = Vector3::LerpUnclamped(start_, end_, time);
  node->SetScaleX3D(scale.x);
  node->SetScaleY3D(scale.y);
  node->SetScaleZ3D(scale.z);
}

}  // namespace RQAction
