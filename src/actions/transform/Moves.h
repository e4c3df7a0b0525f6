#pragma once

#include "actions/model/CCActionInterval.h"
#include "actions/transform/Drift.h"
#include "actions/values/CCPoint.h"

namespace RQAction {

/// Moves the node along a straight line. Moves, jumps and Bezier paths that run on one node add up.
class CCMoveBy : public CopyableAs<CCMoveBy, CCActionInterval> {
 public:
  CCMoveBy(float duration, CCPoint delta) : CopyableAs(duration), delta_(delta) {}

  virtual bool InitWithDuration(float duration, CCPoint delta);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCMoveBy>(Duration, -delta_); }

 protected:
  void InitFromArguments() override { InitWithDuration(Duration, std::exchange(delta_, {})); }

  CCPoint delta_;
  Drift<CCPoint> drift_;
};

/// Moves the node to a point, overruling whatever else moves it. Its reverse undoes the last start's move: before any
/// start, and so in a copy, it does not move.
class CCMoveTo : public CopyableAs<CCMoveTo, CCMoveBy> {
 public:
  CCMoveTo(float duration, CCPoint end) : CopyableAs(duration, end) {}

  bool InitWithDuration(float duration, CCPoint end) override;

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;

 protected:
  void OnCopied() override { delta_ = {}; }

 private:
  CCPoint end_;
};

/// Moves the node's 3D position along a straight line.
class CCMoveBy3D : public CopyableAs<CCMoveBy3D, CCActionInterval> {
 public:
  CCMoveBy3D(float duration, Vector3 delta) : CopyableAs(duration), delta_(delta) {}

  virtual bool InitWithDuration(float duration, Vector3 delta);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;

 protected:
  void InitFromArguments() override { InitWithDuration(Duration, delta_); }

 private:
  Vector3 delta_;
  Drift<Vector3> drift_;
};

/// Puts the node at a point, when it is started.
class CCPlace : public CopyableAs<CCPlace, CCActionInstant> {
 public:
  CCPlace() = default;
  explicit CCPlace(CCPoint position) : position_(position) {}

  virtual bool InitWithPosition(CCPoint position);

  void StartWithTarget(CCNode* target) override;

 protected:
  void InitFromArguments() override { InitWithPosition(position_); }

 private:
  CCPoint position_;
};

}  // namespace RQAction
