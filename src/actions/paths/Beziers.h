#pragma once

#include "actions/model/CCActionInterval.h"
#include "actions/transform/Drift.h"
#include "actions/values/CCPoint.h"

namespace RQAction {

/// A cubic Bezier curve but for its first point, which is where the node starts.
struct CCBezierConfig {
  CCPoint ControlPoint1;
  CCPoint ControlPoint2;
  CCPoint EndPosition;
};

/// Moves the node along a curve whose points are offsets from its start.
class CCBezierBy : public CopyableAs<CCBezierBy, CCActionInterval> {
 public:
  CCBezierBy(float duration, CCBezierConfig curve) { InitWithDuration(duration, curve); }
  CCBezierBy(float duration, CCPoint control1, CCPoint control2, CCPoint end)
      : CCBezierBy(duration, {control1, control2, end}) {}

  bool InitWithDuration(float duration, CCBezierConfig curve);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override;

 protected:
  CCBezierConfig offsets_;
  Drift<CCPoint> drift_;
};

/// Moves the node along a curve whose points are positions.
class CCBezierTo : public CopyableAs<CCBezierTo, CCBezierBy> {
 public:
  CCBezierTo(float duration, CCBezierConfig curve) : CopyableAs(duration, curve), positions_(curve) {}
  CCBezierTo(float duration, CCPoint control1, CCPoint control2, CCPoint end)
      : CCBezierTo(duration, {control1, control2, end}) {}

  void StartWithTarget(CCNode* target) override;

 protected:
  /// Until it starts, a copy's offsets are its positions, as a new one's are.
  void OnCopied() override { offsets_ = positions_; }

 private:
  CCBezierConfig positions_;
};

}  // namespace RQAction
