/*
 * Computes geometry in the plane and in space, and easing values, without any stored state. The
 * three closest-point methods share one projection and differ only in how far along AB it may go,
 * while LineLineIntersection solves two line equations. The easing curves map progress to an eased
 * value.
 */
#include "foundation/maths/MathUtil.h"

#include <cmath>
#include <numbers>

namespace RQFrame {
namespace {

/// The point of the line through A and B nearest to `point`, kept between two multiples of AB.
Vector2 ClosestPoint(Vector2 point, Vector2 a, Vector2 b, float least, float most) {
  const Vector2 direction = b - a;
  // The dot product over the squared length is the position along AB, 0 at A and 1 at B. For point
  // (3, 4), A (0, 0) and B (10, 0) it is 30 / 100 = 0.3, which gives (3, 0).
  return a + Clamp(Vector2::Dot(point - a, direction) / direction.SqrMagnitude(), least, most) * direction;
}

/// The line a x + b y = c.
struct Line {
  Line(Vector2 from, Vector2 to) : a(to.y - from.y), b(from.x - to.x), c(a * from.x + b * from.y) {}

  // Members are initialised in this order, and c is computed from a and b, so it must stay last.
  float a;
  float b;
  float c;
};

}  // namespace

float MathUtil::Angle(float x, float y) { return static_cast<float>(std::atan2(double{y}, double{x}) * RadToDeg); }

float MathUtil::SquaredDistance(float aX, float aY, float bX, float bY) {
  return Vector2{aX - bX, aY - bY}.SqrMagnitude();
}

float MathUtil::Distance(float aX, float aY, float bX, float bY) { return std::sqrt(SquaredDistance(aX, aY, bX, bY)); }

float MathUtil::PointToLineSignedDistance(Vector2 point, Vector2 lineA, Vector2 lineB) {
  return Vector2::Cross(lineB - lineA, point - lineA);
}

Vector2 MathUtil::ClosestPointFromLine(Vector2 point, Vector2 lineA, Vector2 lineB) {
  return ClosestPoint(point, lineA, lineB, -kInfinity, kInfinity);
}

Vector2 MathUtil::ClosestPointFromLineSegment(Vector2 point, Vector2 segmentA, Vector2 segmentB) {
  return ClosestPoint(point, segmentA, segmentB, 0, 1);
}

Vector2 MathUtil::ClosestPointFromRay(Vector2 point, Vector2 segmentA, Vector2 segmentB) {
  return ClosestPoint(point, segmentA, segmentB, 0, kInfinity);
}

std::optional<Vector2> MathUtil::LineLineIntersection(Vector2 line1A, Vector2 line1B, Vector2 line2A, Vector2 line2B) {
  const Line one(line1A, line1B);
  const Line two(line2A, line2B);
  const float determinant = one.a * two.b - two.a * one.b;
  // Exact zero only: nearly parallel lines still give a point, possibly a very distant one.
  if (determinant == 0) return std::nullopt;
  return Vector2{two.b * one.c - one.b * two.c, one.a * two.c - two.a * one.c} / determinant;
}

Vector2 MathUtil::RotatePoint(Vector2 point, Vector2 pivot, float angle) {
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  const Vector2 arm = point - pivot;
  return pivot + Vector2{cosine * arm.x - sine * arm.y, sine * arm.x + cosine * arm.y};
}

std::optional<Vector3> MathUtil::LinePlaneIntersection(Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                                                       Vector3 planePoint) {
  const float approach = Vector3::Dot(lineVec, planeNormal);
  if (approach == 0) return std::nullopt;
  // From (0, 0, 5) along (0, 0, -1) to the plane z = 0 with normal (0, 0, 1), -5 / -1 gives 5
  // steps and the point (0, 0, 0).
  return linePoint + Vector3::Dot(planePoint - linePoint, planeNormal) / approach * lineVec.Normalized();
}

// 3.14 and not pi: the game's animations were tuned with it.
float MathUtil::EaseInSine(float t) { return static_cast<float>(1 - std::cos(t * 3.14 * 0.5)); }

float MathUtil::EaseOutSine(float t) { return static_cast<float>(std::sin(double{t * HalfPi})); }

float MathUtil::EaseInOutCubic(float t) {
  const float u = 2 * t;
  return u < 1 ? 0.5f * EaseInCubic(u) : 1 - 0.5f * EaseInCubic(2 - u);
}

float MathUtil::EaseInExpo(float t) { return static_cast<float>(std::exp2(double{(t - 1) * 10})); }

float MathUtil::EaseOutExpo(float t) { return static_cast<float>(1 - std::exp2(double{-10 * t})); }

float MathUtil::EaseOutElastic(float t, float friction) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Starts the sine a quarter period back, at -1, so that the curve sets out from 1 - 1 = 0.
  const float shift = -friction / 4;
  return static_cast<float>(1 + std::exp2(double{-10 * t}) * std::sin((t + shift) * (2 * std::numbers::pi) / friction));
}

float MathUtil::EaseOutBack(float t) {
  const float v = t - 1;
  // Overshoots before it settles: t = 0.5 gives about 1.088, while 0 and 1 give 0 and 1.
  return 1 + v * v * (1.70158f + 2.70158f * v);
}

}  // namespace RQFrame
