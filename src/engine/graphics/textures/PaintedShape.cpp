/*
 * Paints a figure by signed distance. `PaintOn` finds the figure's area and walks the pixels
 * around it, row by row. For each it measures how far the pixel's centre lies from the edge, turns
 * that into shares of outline and fill, and lays the mixed colour over what is there. Where the
 * colour cannot vary along a row, one measurement serves a whole run of pixels. The reflection
 * entries let content set the fields by name.
 */
#include "engine/graphics/textures/PaintedShape.h"

#include <algorithm>

#include "base/reflection/Register.h"

namespace Engine {
namespace {

using Figure = PaintedShape::Figure;

// Each figure is known by its signed distance: how far a point lies outside the edge, negative within.

float DistanceToRectangle(Vector2 point, Rect area, float radius) {
  // A radius above half the shorter side would turn the inner box inside out. A 10 by 4 area with
  // radius 9 gets radius 2, which makes it a capsule.
  radius = Clamp(radius, 0.0f, std::min(area.width, area.height) / 2);
  const Vector2 offset = point - area.Center();
  // The absolute values fold all four corners into one, and `beyond` is measured from the centre
  // of that corner's circle.
  const Vector2 beyond = Vector2{std::abs(offset.x), std::abs(offset.y)} - area.Size() / 2 + Vector2{radius, radius};
  // The first term counts outside the inner box, the second within it. At the centre of a 10 by 4
  // area with radius 0, `beyond` is (-5, -2) and the result is -2.
  return Vector2::Max(beyond, {}).Magnitude() + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// In units of the half-axes, so that the edge of the area's ellipse is at length 1.
Vector2 FromCenter(Vector2 point, Rect area) {
  return Vector2::Scale(point - area.Center(), {2 / area.width, 2 / area.height});
}

/// Exact for a circle, and close enough near the edge of any ellipse.
float DistanceToEllipse(Vector2 point, Rect area) {
  const Vector2 unit = FromCenter(point, area);
  const float slope = Vector2::Scale(unit, {2 / area.width, 2 / area.height}).Magnitude();
  const float length = unit.Magnitude();
  // Divides the excess length by its rate of change. For a circle of radius 5 and a point 10 from
  // the centre, length is 2 and slope 0.4, so 2 * 1 / 0.4 = 5. The slope is 0 only at the centre,
  // where the division would fail.
  return slope > 0 ? length * (length - 1) / slope : -std::min(area.width, area.height) / 2;
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
  const Vector2 run = to - from;
  // A repeated point has no direction and would give 0 / 0; the distance is then that to the point
  // itself.
  const float along = from == to ? 0 : Vector2::Dot(point - from, run) / run.SqrMagnitude();
  return Vector2::Distance(point, Vector2::Lerp(from, to, along));
}

float DistanceToLine(Vector2 point, const std::vector<Vector2>& points) {
  float least = kInfinity;
  // The first pass measures from the first point to itself, so a single point still gives a dot.
  for (Vector2 from = points.front(); const Vector2 to : points) {
    least = std::min(least, DistanceToSegment(point, std::exchange(from, to), to));
  }
  return least;
}

float DistanceToPolygon(Vector2 point, const std::vector<Vector2>& corners) {
  bool is_inside = false;
  for (Vector2 previous = corners.back(); const Vector2 to : corners) {
    const Vector2 from = std::exchange(previous, to);
    // Counting only one end of each edge as above the row makes a corner on the row count once. It
    // also rules out level edges, for which `InverseLerp` would have no height to divide by.
    const bool crosses_row = (from.y > point.y) != (to.y > point.y);
    if (crosses_row && point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) is_inside = !is_inside;
  }
  // `DistanceToLine` leaves the outline open, so the edge from the last corner to the first is
  // added here.
  const float least =
      std::min(DistanceToLine(point, corners), DistanceToSegment(point, corners.back(), corners.front()));
  return is_inside ? -least : least;
}

float DistanceTo(const PaintedShape& shape, Rect area, Vector2 point) {
  switch (shape.Kind) {
    case Figure::Rectangle:
      return DistanceToRectangle(point, area, shape.Radius);
    case Figure::Ellipse:
      return DistanceToEllipse(point, area);
    case Figure::Polygon:
      // Subtracting the radius moves the edge outwards by that much.
      return DistanceToPolygon(point, shape.Points) - shape.Radius;
    case Figure::Line:
      return DistanceToLine(point, shape.Points) - shape.Radius;
  }
  return kInfinity;
}

Rect AreaOf(const PaintedShape& shape, const Picture& picture) {
  if (shape.Kind == Figure::Rectangle || shape.Kind == Figure::Ellipse) {
    const Rect whole{0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
    return shape.Area.Size() == Vector2::Zero() ? whole : shape.Area;
  }
  // Thrown before any distance is measured, as the functions above take the first and last point
  // without a check.
  if (shape.Points.empty()) throw ArgumentError("a polygon or a line needs points");
  Vector2 min = shape.Points.front();
  Vector2 max = min;
  for (const Vector2 point : shape.Points) {
    min = Vector2::Min(min, point);
    max = Vector2::Max(max, point);
  }
  return Rect::FromMinMax(min - Vector2::One() * shape.Radius, max + Vector2::One() * shape.Radius);
}

Color FillAt(const PaintedShape& shape, Rect area, Vector2 point) {
  if (!shape.FillTo) return shape.Fill;
  const Vector2 unit = FromCenter(point, area);
  // `unit` runs from -1 to 1 across the area. At the top, `unit.y` is 1 and progress 0, which
  // gives `Fill`; at the bottom progress is 1.
  const float progress = shape.Gradient == PaintedShape::Ramp::Radial       ? unit.Magnitude()
                         : shape.Gradient == PaintedShape::Ramp::Horizontal ? (1 + unit.x) / 2
                                                                            : (1 - unit.y) / 2;
  return Color::Lerp(shape.Fill, *shape.FillTo, progress);
}

/// Two colours, each with its share of the result's opacity. Where nothing shows, the first one's hue stays: filtering
/// would otherwise pull a dark fringe in from transparent pixels.
Color Mix(Color first, float first_share, Color second, float second_share) {
  const float alpha = first.a * first_share + second.a * second_share;
  return Color::Lerp(first, second, alpha > 0 ? second.a * second_share / alpha : 0).WithAlpha(alpha);
}

Vector2 CenterOf(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

/// How many pixels, from one at that distance on, are sure to be covered alike: no edge can come nearer any faster.
int SpanOfLikeCover(const PaintedShape& shape, float distance, float softness) {
  if (shape.Kind == Figure::Ellipse) return 1;  // its distance is only an estimate
  // Along a row the distance changes by at most 1 for each pixel. At distance 20, without an
  // outline and with softness 1, room is 19.5 and 19 pixels are alike. The lower limit of 1 keeps
  // the loop in `PaintOn` moving.
  const float room = std::min(std::abs(distance), std::abs(distance + shape.OutlineWidth)) - softness / 2;
  return Clamp(FloorToInt(room), 1, Picture::kLongestSide);
}

void Cover(std::span<Color32> pixels, Color paint) {
  if (paint.a >= 1) return std::fill(pixels.begin(), pixels.end(), Color32::From(paint));
  for (Color32& pixel : pixels) {
    // Paint without opacity leaves visible pixels alone but still gives its hue to transparent
    // ones.
    if (paint.a > 0 || pixel.a == 0) pixel = Color32::From(Mix(paint, 1, pixel.ToColor(), 1 - paint.a));
  }
}

}  // namespace

RQ_ENUM(PaintedShape::Figure, Rectangle, Ellipse, Polygon, Line);
RQ_ENUM(PaintedShape::Ramp, Vertical, Horizontal, Radial);

RQ_CLASS(PaintedShape)
    .Field("Kind", &PaintedShape::Kind)
    .Field("Area", &PaintedShape::Area)
    .Field("Points", &PaintedShape::Points)
    .Field("Radius", &PaintedShape::Radius)
    .Field("Fill", &PaintedShape::Fill)
    .Field("FillTo", &PaintedShape::FillTo)
    .Field("Gradient", &PaintedShape::Gradient)
    .Field("Outline", &PaintedShape::Outline)
    .Field("OutlineWidth", &PaintedShape::OutlineWidth)
    .Field("Softness", &PaintedShape::Softness);

void PaintedShape::PaintOn(Picture& picture) const {
  const Rect area = AreaOf(*this, picture);
  // Keeps the divisions below from dividing by zero; a softness of 0 becomes a practically hard
  // edge.
  const float softness = std::max(Softness, 0.001f);
  // Half of the fade lies outside the edge.
  const float margin = softness / 2 + 1;
  const int right = std::min(CeilToInt(area.XMax() + margin), picture.Width());
  const int top = std::min(CeilToInt(area.YMax() + margin), picture.Height());

  for (int y = std::max(FloorToInt(area.y - margin), 0); y < top; ++y) {
    for (int x = std::max(FloorToInt(area.x - margin), 0); x < right;) {
      const float distance = DistanceTo(*this, area, CenterOf(x, y));
      // At the edge itself the cover is one half. With softness 2 it is full at distance -1 and
      // gone at distance 1.
      const float whole = Clamp01(0.5f - distance / softness);
      // The same for an edge moved inwards by the outline's width, so `whole - inner` is the
      // outline's share.
      const float inner = Clamp01(0.5f - (distance + OutlineWidth) / softness);
      // A vertical ramp is constant along a row; the other two change from pixel to pixel.
      const bool is_uniform = !FillTo || Gradient == Ramp::Vertical;
      const int end = std::min(x + (is_uniform ? SpanOfLikeCover(*this, distance, softness) : 1), right);

      const Color fill = FillAt(*this, area, CenterOf(x, y));
      // Without an outline the first share is 0, yet `Mix` keeps the first hue where nothing
      // shows, so that must be the fill's.
      const Color paint = Mix(OutlineWidth > 0 ? Outline : fill, whole - inner, fill, inner);
      Cover(std::span(&picture.At(x, y), end - x), paint);
      x = end;
    }
  }
}

}  // namespace Engine
