#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace Engine {

/// An upright rectangle, from its corner with the least x and y.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  /// What the two have in common; of size zero when they do not overlap.
  static constexpr Rect Intersection(Rect a, Rect b) {
    const Vector2 min = Vector2::Max(a.Min(), b.Min());
    return FromMinMax(min, Vector2::Max(min, Vector2::Min(a.Max(), b.Max())));
  }

  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return Min() + Size() * 0.5f; }

  /// The lower edges are inside and the upper ones are not, so that neighbours share no point.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
  }
  /// Touching is not overlapping.
  constexpr bool Overlaps(Rect other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }

  std::string ToString() const;

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
