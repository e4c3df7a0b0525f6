#pragma once

#include "actions/model/Inner.h"
#include "actions/values/CCPoint.h"

namespace RQAction {

/// Moves the node through a list of points on a cardinal spline. Each of the n points gets 1 / n of the time, so the
/// node reaches the last one early and lingers there.
class CCCardinalSplineTo : public CopyableAs<CCCardinalSplineTo, CCActionInterval> {
 public:
  /// Copies of the action share it. Updating with an empty list is an `OutOfRangeError`.
  SharedList<CCPoint> Points;

  CCCardinalSplineTo(float duration, SharedList<CCPoint> points, float tension) {
    InitWithDuration(duration, std::move(points), tension);
  }

  bool InitWithDuration(float duration, SharedList<CCPoint> points, float tension);

  void StartWithTarget(CCNode* target) override;
  void Update(float time) override;
  FiniteActionPointer Reverse() override;

  /// Puts the node at a point of the spline.
  virtual void UpdatePosition(CCPoint position);

 protected:
  float tension_ = 0.0f;
  CCPoint previous_position_;

 private:
  CCPoint PointAt(float time) const;

  float time_per_point_ = 0.0f;
  CCPoint moved_by_others_;
};

/// The same with points that are offsets from where the node starts.
class CCCardinalSplineBy : public CopyableAs<CCCardinalSplineBy, CCCardinalSplineTo> {
 public:
  using CopyableAs::CopyableAs;

  void StartWithTarget(CCNode* target) override;
  FiniteActionPointer Reverse() override;
  void UpdatePosition(CCPoint offset) override;

 private:
  CCPoint start_position_;
};

/// A cardinal spline of tension 0.5.
template <class Self, class Spline>
class CatmullRom : public CopyableAs<Self, Spline> {
 public:
  CatmullRom(float duration, SharedList<CCPoint> points)
      : CopyableAs<Self, Spline>(duration, std::move(points), kTension) {}

  bool InitWithDuration(float duration, SharedList<CCPoint> points) {
    return Spline::InitWithDuration(duration, std::move(points), kTension);
  }

 private:
  static constexpr float kTension = 0.5f;
};

class CCCatmullRomTo : public CatmullRom<CCCatmullRomTo, CCCardinalSplineTo> {
  using CatmullRom::CatmullRom;
};

class CCCatmullRomBy : public CatmullRom<CCCatmullRomBy, CCCardinalSplineBy> {
  using CatmullRom::CatmullRom;
};

}  // namespace RQAction
