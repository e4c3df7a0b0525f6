/*
 * Grows, blends and maps integer boxes. Every expansion ends in ExpandToRect, which takes the
 * outer edge on each side, and Transform uses the same path to gather its mapped corners.
 */
#include "actions/values/CCBoundingBoxI.h"

#include <algorithm>

#include "actions/math3d/MathHelper.h"

namespace RQAction {

int CCPointI::Distance(CCPointI other) const {
  // Widened before subtracting, so even INT_MAX minus INT_MIN is exact.
  const double x = static_cast<double>(X) - other.X;
  const double y = static_cast<double>(Y) - other.Y;
  return TruncateToInt(std::sqrt(x * x + y * y));
}

void CCBoundingBoxI::ExpandToRect(CCBoundingBoxI other) {
  *this = {std::min(MinX, other.MinX), std::min(MinY, other.MinY), std::max(MaxX, other.MaxX),
           std::max(MaxY, other.MaxY)};
}

void CCBoundingBoxI::ExpandToCircle(CCPointI center, int radius) {
  // Two opposite corners span the circle's box: centre (10, 10) and radius 3 add (7, 7) and (13,
  // 13). A negative radius gives the same box.
  ExpandToPoint(center - CCPointI{radius, radius});
  ExpandToPoint(center + CCPointI{radius, radius});
}

void CCBoundingBoxI::SetLerp(CCBoundingBoxI from, CCBoundingBoxI to, float ratio) {
  *this = {CCMathHelper::Lerp(from.MinX, to.MinX, ratio), CCMathHelper::Lerp(from.MinY, to.MinY, ratio),
           CCMathHelper::Lerp(from.MaxX, to.MaxX, ratio), CCMathHelper::Lerp(from.MaxY, to.MaxY, ratio)};
}

CCBoundingBoxI CCBoundingBoxI::Transform(const CCAffineTransform& matrix) const {
  // Starting from Zero would pull the origin into the result.
  CCBoundingBoxI result = Null;
  for (CCPointI corner : {CCPointI{MinX, MinY}, {MaxX, MinY}, {MinX, MaxY}, {MaxX, MaxY}}) {
    // Overwrites the loop's own copy of the corner.
    matrix.Transform(corner.X, corner.Y);
    result.ExpandToPoint(corner);
  }
  return result;
}

CCBoundingBoxI::operator CCRect() const {
  CCRect rect(Size());
  rect.Origin = CCPointI{MinX, MinY};
  return rect;
}

}  // namespace RQAction
