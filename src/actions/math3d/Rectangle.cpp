/*
 * Does integer arithmetic on points and rectangles. Intersections and unions find their two outer
 * corners first, then turn them into a position and a size.
 */
#include "actions/math3d/Rectangle.h"

#include <algorithm>

#include "actions/ActionErrors.h"
#include "base/text/Format.h"

namespace RQAction {
namespace {

Rectangle FromCorners(Point top_left, Point bottom_right) { return {top_left, bottom_right - top_left}; }

}  // namespace

Point Point::operator/(Point divisor) const {
  if (divisor.X == 0 || divisor.Y == 0) throw DivideByZeroError("A point was divided by " + divisor.ToString());
  // Divides in 64 bits because the smallest int divided by -1 does not fit in 32; the cast wraps
  // it back to the smallest int.
  return {static_cast<int>(int64_t{X} / divisor.X), static_cast<int>(int64_t{Y} / divisor.Y)};
}

std::string Point::ToString() const { return "{" + Format("X:{0} Y:{1}", X, Y) + "}"; }

Rectangle Rectangle::Intersect(Rectangle a, Rectangle b) {
  // Without this check, rectangles that are apart would give a negative size.
  if (!a.Intersects(b)) return Empty;
  return FromCorners({std::max(a.X, b.X), std::max(a.Y, b.Y)},
                     {std::min(a.Right(), b.Right()), std::min(a.Bottom(), b.Bottom())});
}

// Covers any gap between the two. An empty rectangle still counts with its position.
Rectangle Rectangle::Union(Rectangle a, Rectangle b) {
  return FromCorners({std::min(a.X, b.X), std::min(a.Y, b.Y)},
                     {std::max(a.Right(), b.Right()), std::max(a.Bottom(), b.Bottom())});
}

bool Rectangle::Contains(Rectangle other) const {
  return Left() <= other.Left() && other.Right() <= Right() && Top() <= other.Top() && other.Bottom() <= Bottom();
}

// The comparisons are strict, so rectangles that only share an edge do not intersect.
bool Rectangle::Intersects(Rectangle other) const {
  return other.Left() < Right() && Left() < other.Right() && other.Top() < Bottom() && Top() < other.Bottom();
}

void Rectangle::Inflate(double horizontal, double vertical) {
  // Fractions are dropped before the margin is doubled: 1.9 moves the left edge by 1 and widens by
  // 2. Negative amounts shrink the rectangle.
  const Point margin(TruncateToInt(horizontal), TruncateToInt(vertical));
  *this = {Location() - margin, Size() + margin + margin};
}

std::string Rectangle::ToString() const {
  return "{" + Format("X:{0} Y:{1} Width:{2} Height:{3}", X, Y, Width, Height) + "}";
}

}  // namespace RQAction
