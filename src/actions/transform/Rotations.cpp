/*
 * Turns a node by angles, to angles, or by a quaternion, each from the rotation noted at the
 * start. The two angle actions write start plus progress on every update, which overrules other
 * turns. The quaternion action compares the node with what it last set, and so takes other turns
 * in.
 */
#include "actions/transform/Rotations.h"

#include "actions/math3d/CCQuaternion.h"
#include "actions/nodes/CCNode.h"

namespace RQAction {
namespace {

Vector3 AnglesOf(const CCNode& node) { return {node.RotationX(), node.RotationY(), node.RotationZ()}; }

/// Axis by axis, because a subclass of the node may override just one.
void SetAngles(CCNode& node, Vector3 angles) {
  node.SetRotationX(angles.x);
  node.SetRotationY(angles.y);
  node.SetRotationZ(angles.z);
}

/// `Quaternion::Lerp` without its clamp, so that an ease can overshoot.
Quaternion Blend(Quaternion from, Quaternion to, float time) {
  const auto [x, y, z, w] = CCQuaternion::Lerp({from.x, from.y, from.z, from.w}, {to.x, to.y, to.z, to.w}, time);
  return {x, y, z, w};
}

}  // namespace

bool CCRotateBy::InitWithDuration(float duration, float x, float y, float z) {
  delta_ = {x, y, z};
  return CCActionInterval::InitWithDuration(duration);
}

void CCRotateBy::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  start_ = AnglesOf(RequiredTarget());
}

void CCRotateBy::Update(float time) {
  if (CCNode* node = Target()) SetAngles(*node, start_ + delta_ * time);
}

bool CCRotateTo::InitWithDuration(float duration, float x, float y, float z) {
  end_ = {x, y, z};
  return CCActionInterval::InitWithDuration(duration);
}

void CCRotateTo::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  const auto [x, y, z] = AnglesOf(RequiredTarget());
  // Drops whole turns but keeps the sign: 725 becomes 5 and -370 becomes -10. The end is not
  // reduced, so going from 0 to 720 makes two full turns.
  start_ = {std::fmod(x, 360.0f), std::fmod(y, 360.0f), std::fmod(z, 360.0f)};
}

void CCRotateTo::Update(float time) {
  if (CCNode* node = Target()) SetAngles(*node, Vector3::LerpUnclamped(start_, end_, time));
}

void CCQuaternionBy::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  start_ = previous_ = Quaternion::Euler(AnglesOf(RequiredTarget()));
}

void CCQuaternionBy::Update(float time) {
  CCNode* node = Target();
  if (!node) return;
  // The node's rotation now, times the inverse of the one last set, is what others have turned it
  // by. If nothing else did, that is the identity, up to rounding, and `start_` stays.
  start_ *= Quaternion::Euler(AnglesOf(*node)) * Quaternion::Inverse(previous_);
  // Multiplying on the right applies `rotation_` about the node's own axes.
  previous_ = Blend(start_, start_ * rotation_, time);
  node->SetRotation(previous_.EulerAngles());
}

}  // namespace RQAction
