/*
 * Builds rectangles from a pair of opposite corners, which is how bounding boxes, unions and
 * overlaps are worked out before they go back to an origin and a size. `Parse` and `ToString`
 * share one pattern, so a change to it alters both directions.
 */
#include "actions/values/CCRect.h"

#include <algorithm>

#include "base/text/Format.h"

namespace RQAction {
namespace {

constexpr std::string_view kFormat = "CCRect : (x={0}, y={1}, width={2}, height={3})";

CCPoint Least(CCPoint a, CCPoint b) { return {std::min(a.X, b.X), std::min(a.Y, b.Y)}; }
CCPoint Greatest(CCPoint a, CCPoint b) { return {std::max(a.X, b.X), std::max(a.Y, b.Y)}; }
CCRect FromCorners(CCPoint low, CCPoint high) { return {low.X, low.Y, high.X - low.X, high.Y - low.Y}; }

}  // namespace

CCRect CCRect::Around(std::initializer_list<CCPoint> points) {
  CCPoint low(kInfinity, kInfinity);
  // The box starts inside out, so the first point sets both corners; (3, 1) and (1, 4) give origin
  // (1, 1) and size 2 by 3.
  CCPoint high = -low;
  for (const CCPoint point : points) {
    low = Least(low, point);
    high = Greatest(high, point);
  }
  return FromCorners(low, high);
}

CCRect CCRect::Parse(std::string_view text) {
  CCRect rect;
  ScanFields(text, kFormat, {&rect.Origin.X, &rect.Origin.Y, &rect.Size.Width, &rect.Size.Height});
  return rect;
}

bool CCRect::ContainsPoint(CCRect rect, CCPoint point) {
  return rect.ContainsPoint(std::isnan(point.X) ? 0 : point.X, std::isnan(point.Y) ? 0 : point.Y);
}

CCRect CCRect::Union(CCRect other) const {
  return FromCorners(Least(Origin, other.Origin), Greatest(UpperRight(), other.UpperRight()));
}

CCRect CCRect::Intersection(CCRect other) const {
  // Rectangles that lie apart would give a negative size below. Ones that only touch pass: x 0..2
  // and 2..5 give x = 2 with width 0.
  if (!IntersectsRect(other)) return Zero;
  return FromCorners(Greatest(Origin, other.Origin), Least(UpperRight(), other.UpperRight()));
}

bool CCRect::IntersectsRect(CCRect other) const {
  return other.MinX() <= MaxX() && MinX() <= other.MaxX() && other.MinY() <= MaxY() && MinY() <= other.MaxY();
}

std::string CCRect::ToString() const { return Format(kFormat, Origin.X, Origin.Y, Size.Width, Size.Height); }

}  // namespace RQAction
