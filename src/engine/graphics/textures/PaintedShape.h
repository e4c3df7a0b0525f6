#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/textures/Picture.h"
#include "engine/math/Rect.h"

namespace Engine {

/// A simple figure with smooth edges, so that content can describe its art in a few lines. Lengths are pixels, from
/// the picture's bottom left corner.
struct PaintedShape {
  enum class Figure { Rectangle, Ellipse, Polygon, Line };
  /// From `Fill` to `FillTo`: downwards, to the right, or from the centre outwards.
  enum class Ramp { Vertical, Horizontal, Radial };

  Figure Kind = Figure::Rectangle;
  /// Of a rectangle or an ellipse; of size zero for the whole picture.
  Rect Area;
  /// The corners of a polygon, or the points that a line runs through.
  std::vector<Vector2> Points;
  /// Rounds a rectangle's corners, grows a polygon all round, and is half the thickness of a line.
  float Radius = 0.0f;

  Color Fill = Color::White();
  std::optional<Color> FillTo;
  Ramp Gradient = Ramp::Vertical;
  /// A band along the inside of the edge.
  Color Outline = Color::Black();
  float OutlineWidth = 0.0f;
  /// The width over which the edge fades: more than 1 makes a shadow or a glow.
  float Softness = 1.0f;

  /// Paints it over what is there. Throws `ArgumentError` for a polygon or a line without points.
  void PaintOn(Picture& picture) const;
};

}  // namespace Engine
