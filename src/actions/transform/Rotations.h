#pragma once

#include "actions/model/CCActionInterval.h"
#include "engine/math/Quaternion.h"

// Angles are the node's local Euler angles, in degrees.

namespace RQAction {

/// Adds to the node's angles.
class CCRotateBy : public CopyableAs<CCRotateBy, CCActionInterval> {
 public:
  /// One angle is added to all three axes.
  CCRotateBy(float duration, float angle) { InitWithDuration(duration, angle); }
  CCRotateBy(float duration, float x, float y, float z) { InitWithDuration(duration, x, y, z); }

  bool InitWithDuration(float duration, float angle) { return InitWithDuration(duration, angle, angle, angle); }
  bool InitWithDuration(float duration, float x, float y, float z);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCRotateBy>(Duration, -delta_.x, -delta_.y, -delta_.z); }

 private:
  Vector3 delta_;
  Vector3 start_;
};

/// Takes the node's angles to given ones, not looking for the shorter way: from 350 to 10 it turns by -340.
class CCRotateTo : public CopyableAs<CCRotateTo, CCActionInterval> {
 public:
  CCRotateTo() = default;
  /// One angle is for x and y; z goes to 0.
  CCRotateTo(float duration, float angle) { InitWithDuration(duration, angle); }
  CCRotateTo(float duration, float x, float y, float z) { InitWithDuration(duration, x, y, z); }

  bool InitWithDuration(float duration, float angle) { return InitWithDuration(duration, angle, angle, end_.z); }
  bool InitWithDuration(float duration, float x, float y, float z);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;

 private:
  Vector3 end_;
  Vector3 start_;
};

/// Turns the node by a rotation about its own axes. Other turns of the node meanwhile add to it.
class CCQuaternionBy : public CopyableAs<CCQuaternionBy, CCActionInterval> {
 public:
  CCQuaternionBy(float duration, Quaternion rotation) : CopyableAs(duration), rotation_(rotation) {}

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCQuaternionBy>(Duration, Quaternion::Inverse(rotation_)); }

 private:
  Quaternion rotation_;
  Quaternion start_;
  Quaternion previous_;
};

}  // namespace RQAction
