#pragma once

#include "actions/model/CCActionInterval.h"
#include "engine/math/Vector2.h"

namespace RQAction {

/// Takes the node's skew to given angles by the shorter way. It starts from x modulo 180 and y modulo 360.
class CCSkewTo : public CopyableAs<CCSkewTo, CCActionInterval> {
 public:
  CCSkewTo(float duration, float x, float y) : CopyableAs(duration), goal_{x, y} {}

  virtual bool InitWithDuration(float duration, float x, float y);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;

 protected:
  void InitFromArguments() override { InitWithDuration(Duration, goal_.x, goal_.y); }

  Vector2 goal_;
  Vector2 start_;
  Vector2 delta_;
};

/// Adds to the node's skew: here the goal is a difference.
class CCSkewBy : public CopyableAs<CCSkewBy, CCSkewTo> {
 public:
  using CopyableAs::CopyableAs;

  void StartWithTarget(CCNode* target) override;
  FiniteActionPointer Reverse() override { return New<CCSkewBy>(Duration, -goal_.x, -goal_.y); }
};

}  // namespace RQAction
