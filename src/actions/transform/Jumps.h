#pragma once

#include "actions/model/CCActionInterval.h"
#include "actions/transform/Drift.h"
#include "actions/values/CCPoint.h"

namespace RQAction {

/// Moves the node in parabolic hops, each rising `height` above the straight line.
class CCJumpBy : public CopyableAs<CCJumpBy, CCActionInterval> {
 public:
  CCJumpBy(float duration, CCPoint delta, float height, uint32_t jumps) {
    InitWithDuration(duration, delta, height, jumps);
  }

  bool InitWithDuration(float duration, CCPoint delta, float height, uint32_t jumps);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override { return New<CCJumpBy>(Duration, -delta_, height_, jumps_); }

 protected:
  CCPoint delta_;
  Drift<CCPoint> drift_;

 private:
  float height_ = 0.0f;
  uint32_t jumps_ = 0;
};

/// Hops to a point, from wherever the node is at each start.
class CCJumpTo : public CopyableAs<CCJumpTo, CCJumpBy> {
 public:
  CCJumpTo(float duration, CCPoint end, float height, uint32_t jumps)
      : CopyableAs(duration, end, height, jumps), end_(end) {}

  void StartWithTarget(CCNode* target) override;

 protected:
  /// Until it starts, a copy's delta is its end, as a new one's is.
  void OnCopied() override { delta_ = end_; }

 private:
  CCPoint end_;
};

}  // namespace RQAction
