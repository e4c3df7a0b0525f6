/*
 * A pair of floats with arithmetic by component, small enough to pass by value. The plain
 * operators are the base: distance, interpolation and the compound assignments are built from
 * them, so a change to one operator reaches those too. Lengths rest on Dot in the same way.
 * Normalized and ToString are defined out of line, together with those of the larger vectors.
 */
#pragma once

#include <cmath>
#include <string>

#include "engine/math/Scalar.h"

namespace Engine {

/// A point, size or direction in the plane; +y is up.
struct Vector2 {
  // Brace initialisers such as {1, 0} fill the fields in this order.
  float x = 0.0f;
  float y = 0.0f;

  static constexpr Vector2 Zero() { return {}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }
  static constexpr Vector2 Left() { return {-1, 0}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  /// The product, component by component.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Each axis is chosen alone, so the result may be neither input: (1, 4) and (3, 2) give (1, 2).
  // Rect::Intersection relies on this to find corners.
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  // Values of t outside 0..1 run past the ends: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
  static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
  /// The z of the cross product.
  static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

  // Saves the square root where only a comparison of lengths is needed: (3, 4) gives 25, for a
  // length of 5.
  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// The same direction with length 1; zero for a vector too short to have a direction.
  Vector2 Normalized() const;
  /// As in "(1.00, 2.50)".
  std::string ToString() const;

  /// Axis 0 is x.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  // An axis other than 0 reads y; the index is not checked.
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

  // Exact, with no tolerance: results that differ only by rounding are unequal, and a NaN is
  // unequal even to itself.
  constexpr bool operator==(const Vector2&) const = default;
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
  constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
};

}  // namespace Engine
