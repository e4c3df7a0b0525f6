#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Geometry and easing curves for the game's code, which relies on their exact values.
struct MathUtil {
  static constexpr float DegToRad = 0.017453292f;
  static constexpr float RadToDeg = 57.29578f;
  static constexpr float HalfPi = 1.5707964f;

  /// The direction of (x, y) in degrees, -180 to 180, anticlockwise from +x.
  static float Angle(float x, float y);
  static float SquaredDistance(float aX, float aY, float bX, float bY);
  static float Distance(float aX, float aY, float bX, float bY);

  /// Positive to the left of the direction from A to B. It is the distance times the length of AB.
  static float PointToLineSignedDistance(Vector2 point, Vector2 lineA, Vector2 lineB);

  /// A and B must differ, or the result is NaN. The ray starts at A.
  static Vector2 ClosestPointFromLine(Vector2 point, Vector2 lineA, Vector2 lineB);
  static Vector2 ClosestPointFromLineSegment(Vector2 point, Vector2 segmentA, Vector2 segmentB);
  static Vector2 ClosestPointFromRay(Vector2 point, Vector2 segmentA, Vector2 segmentB);

  /// The lines are endless; nothing when they are parallel.
  static std::optional<Vector2> LineLineIntersection(Vector2 line1A, Vector2 line1B, Vector2 line2A, Vector2 line2B);

  /// Anticlockwise, in radians.
  static Vector2 RotatePoint(Vector2 point, Vector2 pivot, float angle);

  /// `lineVec` must have length 1 for the result to lie on the plane. Nothing when the line is parallel to it.
  static std::optional<Vector3> LinePlaneIntersection(Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                                                      Vector3 planePoint);

  // Progress from 0 to 1, eased. Only `EaseOutElastic` clamps it.

  static float EaseLinear(float t) { return t; }
  /// Ends at 0.9992.
  static float EaseInSine(float t);
  static float EaseOutSine(float t);
  static float EaseInCubic(float t) { return t * t * t; }
  static float EaseOutCubic(float t) { return EaseInCubic(t - 1) + 1; }
  static float EaseInOutCubic(float t);
  /// Starts at 1/1024.
  static float EaseInExpo(float t);
  /// Ends at 1023/1024.
  static float EaseOutExpo(float t);
  /// `friction` is the period of the swing.
  static float EaseOutElastic(float t, float friction = 0.3f);
  static float EaseOutBack(float t);
};

}  // namespace RQFrame
