#pragma once

#include "actions/model/CCActionInterval.h"
#include "engine/math/Vector3.h"

namespace RQAction {

/// Takes the node's 2D scale to a value.
class CCScaleTo : public CopyableAs<CCScaleTo, CCActionInterval> {
 public:
  CCScaleTo(float duration, float scale) : CCScaleTo(duration, scale, scale) {}
  CCScaleTo(float duration, float x, float y) : CopyableAs(duration), goal_{x, y} {}

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;

 protected:
  Vector2 goal_;
  Vector2 start_;
  Vector2 delta_;
};

/// Multiplies the node's 2D scale: here the goal is a factor.
class CCScaleBy : public CopyableAs<CCScaleBy, CCScaleTo> {
 public:
  using CopyableAs::CopyableAs;

  void StartWithTarget(CCNode* target) override;
  FiniteActionPointer Reverse() override { return New<CCScaleBy>(Duration, 1 / goal_.x, 1 / goal_.y); }
};

/// Takes the node's 3D scale to a value.
class CCScaleTo3D : public CopyableAs<CCScaleTo3D, CCActionInterval> {
 public:
  CCScaleTo3D(float duration, float scale) : CCScaleTo3D(duration, scale, scale, scale) {}
  CCScaleTo3D(float duration, float x, float y, float z) : CopyableAs(duration), end_{x, y, z} {}

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;

 private:
  Vector3 end_;
  Vector3 start_;
};

}  // namespace RQAction
