#pragma once

#include "actions/values/CCPoint.h"

namespace RQAction {

/// An upright rectangle. All four of its edges count as inside.
struct CCRect {
  /// The corner with the least x and y.
  CCPoint Origin;
  CCSize Size;

  static const CCRect Zero;

  constexpr CCRect() = default;
  constexpr CCRect(float x, float y, float width, float height) : Origin(x, y), Size(width, height) {}
  explicit constexpr CCRect(CCSize size) : Size(size) {}

  /// The least rectangle that holds all the points.
  static CCRect Around(std::initializer_list<CCPoint> points);
  /// Reads what `ToString` writes. Throws `FormatError`.
  static CCRect Parse(std::string_view text);

  static constexpr bool Equal(CCRect a, CCRect b) { return a == b; }
  static bool IntersetsRect(CCRect a, CCRect b) { return a.IntersectsRect(b); }
  /// Takes a coordinate that is NaN for 0.
  static bool ContainsPoint(CCRect rect, CCPoint point);

  constexpr float MinX() const { return Origin.X; }
  constexpr float MidX() const { return Origin.X + Size.Width * 0.5f; }
  constexpr float MaxX() const { return Origin.X + Size.Width; }
  constexpr float MinY() const { return Origin.Y; }
  constexpr float MidY() const { return Origin.Y + Size.Height * 0.5f; }
  constexpr float MaxY() const { return Origin.Y + Size.Height; }
  constexpr CCPoint LowerLeft() const { return Origin; }
  constexpr CCPoint Center() const { return {MidX(), MidY()}; }
  constexpr CCPoint UpperRight() const { return {MaxX(), MaxY()}; }
  constexpr CCRect InvertedSize() const { return {Origin.X, Origin.Y, Size.Height, Size.Width}; }

  /// An empty rectangle counts too: the union with `Zero` reaches the origin.
  CCRect Union(CCRect other) const;
  /// `Zero` when they do not even touch.
  CCRect Intersection(CCRect other) const;
  bool IntersectsRect(CCRect other) const;
  bool ContainsPoint(float x, float y) const { return MinX() <= x && x <= MaxX() && MinY() <= y && y <= MaxY(); }
  bool ContainsPoint(CCPoint point) const { return ContainsPoint(point.X, point.Y); }

  constexpr bool operator==(const CCRect&) const = default;
  constexpr bool Equals(CCRect other) const { return *this == other; }
  constexpr int GetHashCode() const { return WrappingAdd(Origin.GetHashCode(), Size.GetHashCode()); }
  std::string ToString() const;
};

inline constexpr CCRect CCRect::Zero{};

}  // namespace RQAction
