/*
 * Handles angles, intersections and text for points and sizes. LineIntersect finds how far along
 * each line the crossing lies, as s from a to b and t from c to d. SegmentIntersect limits both to
 * 0..1, and IntersectPoint turns s into a point. Parse and ToString share one format string per
 * type, so a change to it affects both directions.
 */
#include "actions/values/CCPoint.h"

#include <algorithm>

#include "actions/math3d/Rectangle.h"
#include "actions/values/CCMacros.h"
#include "base/text/Format.h"

namespace RQAction {
namespace {

constexpr std::string_view kPointFormat = "CCPoint : (x={0}, y={1})";
constexpr std::string_view kSizeFormat = "{0} x {1}";

/// For segments that lie on one line.
bool Overlap(CCPoint a, CCPoint b, CCPoint c, CCPoint d) {
  // Projects without dividing by the length, so b itself sits at the squared distance. With a =
  // (0, 0), b = (4, 0), c = (3, 0) and d = (6, 0), the span 12..24 meets 0..16.
  const float c_along = CCPoint::Dot(c - a, b - a);
  const float d_along = CCPoint::Dot(d - a, b - a);
  return std::max(c_along, d_along) >= 0 && std::min(c_along, d_along) <= b.DistanceSQ(a);
}

}  // namespace

CCPoint::CCPoint(const Point& point) : CCPoint(point.ToVector2()) {}

CCPoint::operator CCVector2() const { return {X, Y}; }

CCPoint::operator CCVector3() const { return {X, Y, 0}; }

CCPoint CCPoint::ForAngle(float angle) { return {Precise::Cos(angle), Precise::Sin(angle)}; }

CCPoint CCPoint::Parse(std::string_view text) {
  CCPoint point;
  ScanFields(text, kPointFormat, {&point.X, &point.Y});
  return point;
}

float CCPoint::ToAngle(CCPoint p) { return Precise::Atan2(p.Y, p.X); }

float CCPoint::AngleSigned(CCPoint from, CCPoint to) {
  // Turning `to` back by the angle of `from` leaves the angle between them, already within
  // -pi..pi. From (0, 1) to (-1, 0) gives pi / 2.
  const float angle = ToAngle(Unrotate(Normalize(to), Normalize(from)));
  // Also turns a negative zero into plain zero.
  return std::abs(angle) < CCMacros::FLT_EPSILON_ ? 0.0f : angle;
}

bool CCPoint::FuzzyEqual(CCPoint a, CCPoint b, float variance) {
  return a.X - variance <= b.X && b.X <= a.X + variance && a.Y - variance <= b.Y && b.Y <= a.Y + variance;
}

CCPoint CCPoint::ComputationOperation(CCPoint p, const ComputationOperationDelegate& operation) {
  if (!operation) throw ArgumentNullError("operation");
  return {operation(p.X), operation(p.Y)};
}

float CCPoint::Clamp(float value, float min_inclusive, float max_inclusive) {
  // The bounds may come in either order: 12 with bounds 10 and 0 gives 10.
  return Engine::Clamp(value, std::min(min_inclusive, max_inclusive), std::max(min_inclusive, max_inclusive));
}

bool CCPoint::LineIntersect(CCPoint a, CCPoint b, CCPoint c, CCPoint d, float& s, float& t) {
  // A segment of no length has no direction. s and t are left untouched.
  if (a == b || c == d) return false;
  // With a = (0, 0), b = (4, 0), c = (1, -1) and d = (1, 1), s is 2, t is 4 and the divisor is 8.
  // That gives 0.25 and 0.5, a crossing at (1, 0).
  s = CrossProduct(d - c, a - c);
  t = CrossProduct(b - a, a - c);
  const float divisor = CrossProduct(b - a, d - c);
  // Parallel lines meet only when they coincide, and then a - c is parallel to both and its cross
  // products are zero. s and t stay undivided here, so they aren't positions.
  if (divisor == 0) return s == 0 || t == 0;
  s /= divisor;
  t /= divisor;
  return true;
}

bool CCPoint::SegmentIntersect(CCPoint a, CCPoint b, CCPoint c, CCPoint d) {
  float s = 0;
  float t = 0;
  if (!LineIntersect(a, b, c, d, s, t)) return false;
  // Has to come before the range test, which would misread the undivided s and t of coinciding
  // lines.
  if (CrossProduct(b - a, d - c) == 0) return Overlap(a, b, c, d);
  return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

CCPoint CCPoint::IntersectPoint(CCPoint a, CCPoint b, CCPoint c, CCPoint d) {
  float s = 0;
  float t = 0;
  // Zero can also be a real crossing, so the result alone doesn't show whether the lines meet.
  return LineIntersect(a, b, c, d, s, t) ? a + (b - a) * s : Zero;
}

float CCPoint::Normalize() {
  const float length = Length();
  // A vector too short to divide by stays as it is.
  if (length < CCMacros::FLT_EPSILON_) return 0.0f;
  *this = *this / length;
  return length;
}

std::string CCPoint::ToString() const { return Format(kPointFormat, X, Y); }

CCSize CCSize::Parse(std::string_view text) {
  CCSize size;
  ScanFields(text, kSizeFormat, {&size.Width, &size.Height});
  return size;
}

// Limits from above only; smaller and negative sizes pass through.
CCSize CCSize::Clamp(CCSize max) const { return {std::min(Width, max.Width), std::min(Height, max.Height)}; }

CCRect CCSize::AsRect() const { return CCRect(*this); }

std::string CCSize::ToString() const { return Format(kSizeFormat, Width, Height); }

}  // namespace RQAction
