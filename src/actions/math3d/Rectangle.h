/*
 * Does integer geometry on plain value types, much of it usable at compile time. A rectangle is
 * stored as a corner and a size, and its right and bottom edges are worked out on demand, so they
 * cannot fall out of step with the fields. Point carries the arithmetic, and Rectangle borrows it
 * by reading and replacing its corner or size as a Point. The point forms of Contains end in the
 * one that takes doubles, and the forms of Offset in the one that takes a Point.
 */
#pragma once

#include "actions/math3d/CCVector.h"

// Whole-number points and rectangles. Their arithmetic wraps around, and floats that they are given are truncated.

namespace RQAction {

struct Point {
  int X = 0;
  int Y = 0;

  static const Point Zero;

  constexpr Point() = default;
  constexpr Point(int x, int y) : X(x), Y(y) {}
  constexpr explicit Point(int both) : Point(both, both) {}

  constexpr Point operator+(Point other) const { return {WrappingAdd(X, other.X), WrappingAdd(Y, other.Y)}; }
  constexpr Point operator-(Point other) const { return {WrappingSubtract(X, other.X), WrappingSubtract(Y, other.Y)}; }
  constexpr Point operator*(Point other) const { return {WrappingMultiply(X, other.X), WrappingMultiply(Y, other.Y)}; }
  /// Throws `DivideByZeroError`.
  Point operator/(Point divisor) const;

  constexpr CCVector2 ToVector2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }

  constexpr bool operator==(const Point&) const = default;
  constexpr bool Equals(Point other) const { return *this == other; }
  constexpr int GetHashCode() const { return HashOfInts({X, Y}); }
  std::string ToString() const;
};

/// y grows downward. The left and top edges are inside; the right and bottom ones are not.
struct Rectangle {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  static const Rectangle Empty;

  constexpr Rectangle() = default;
  // The size is stored unchecked. With X 10 and Width -4, Right is 6, so no x lies inside.
  constexpr Rectangle(int x, int y, int width, int height) : X(x), Y(y), Width(width), Height(height) {}
  constexpr Rectangle(Point location, Point size) : Rectangle(location.X, location.Y, size.X, size.Y) {}

  /// `Empty` when they do not intersect.
  static Rectangle Intersect(Rectangle a, Rectangle b);
  static Rectangle Union(Rectangle a, Rectangle b);

  constexpr int Left() const { return X; }
  constexpr int Right() const { return WrappingAdd(X, Width); }
  constexpr int Top() const { return Y; }
  constexpr int Bottom() const { return WrappingAdd(Y, Height); }
  // The halves are rounded toward zero: X 10 and Width 5 give a centre at 12.
  constexpr Point Center() const { return Location() + Point(Width / 2, Height / 2); }
  // All four fields must be 0. A rectangle at (3, 4) without any size is not empty by this test.
  constexpr bool IsEmpty() const { return *this == Rectangle(); }

  constexpr Point Location() const { return {X, Y}; }
  constexpr void SetLocation(Point location) { *this = {location, Size()}; }
  constexpr Point Size() const { return {Width, Height}; }
  constexpr void SetSize(Point size) { *this = {Location(), size}; }

  // Comparing as doubles keeps fractions: with Left at 0, -0.5 is outside, though truncating it
  // would give 0 and let it in. Every int is exact as a double, and a NaN is never inside.
  constexpr bool Contains(double x, double y) const { return Left() <= x && x < Right() && Top() <= y && y < Bottom(); }
  constexpr bool Contains(Point point) const { return Contains(point.X, point.Y); }
  constexpr bool Contains(CCVector2 point) const { return Contains(point.X, point.Y); }
  /// Edges may coincide.
  bool Contains(Rectangle other) const;
  /// Touching is not intersecting.
  bool Intersects(Rectangle other) const;

  /// Moves each edge outward.
  void Inflate(double horizontal, double vertical);
  constexpr void Offset(Point offset) { SetLocation(Location() + offset); }
  // Each call truncates by itself, so fractions do not add up: two offsets of 0.5 move nothing.
  constexpr void Offset(double x, double y) { Offset(Point(TruncateToInt(x), TruncateToInt(y))); }
  constexpr void Offset(CCVector2 offset) { Offset(offset.X, offset.Y); }

  constexpr bool operator==(const Rectangle&) const = default;
  constexpr bool Equals(Rectangle other) const { return *this == other; }
  constexpr int GetHashCode() const { return HashOfInts({X, Y, Width, Height}); }
  std::string ToString() const;
};

// Defined out here because a type is incomplete inside its own body; inline lets many sources
// include the header.
inline constexpr Point Point::Zero{};
inline constexpr Rectangle Rectangle::Empty{};

}  // namespace RQAction
