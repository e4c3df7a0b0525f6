#pragma once

#include "actions/values/CCPoint.h"

namespace RQAction {

/// The curves behind the spline and Bezier actions, for t in 0..1.
struct CCSplineMath {
  /// The piece from `p1` to `p2`. The tension is clamped to 0..1; at 1 the piece is straight.
  static constexpr CCPoint CCCardinalSplineAt(CCPoint p0, CCPoint p1, CCPoint p2, CCPoint p3, float tension, float t) {
    const float s = (1 - Clamp01(tension)) / 2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return p0 * (s * (2 * t2 - t3 - t)) +                      //
           p1 * (s * (t2 - t3) + (2 * t3 - 3 * t2 + 1)) +      //
           p2 * (s * (t3 - 2 * t2 + t) + (3 * t2 - 2 * t3)) +  //
           p3 * (s * (t3 - t2));
  }

  /// For one coordinate.
  static constexpr float CubicBezier(float a, float b, float c, float d, float t) {
    const float rest = 1 - t;
    return rest * rest * rest * a + 3 * t * rest * rest * b + 3 * t * t * rest * c + t * t * t * d;
  }

  static constexpr float QuadBezier(float a, float b, float c, float t) {
    const float rest = 1 - t;
    return rest * rest * a + 2 * t * rest * b + t * t * c;
  }
};

}  // namespace RQAction
