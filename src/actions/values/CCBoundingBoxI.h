/*
 * Gives points, sizes and boxes in whole numbers, with implicit conversions to their float
 * counterparts. A box stores its four edges and derives its size on demand. Single points are
 * treated as boxes of no extent, so one overlap test and one expansion serve both. Sums and
 * differences go through the wrapping helpers, since signed overflow is undefined in C++.
 */
#pragma once

#include <climits>

#include "actions/values/CCAffineTransform.h"

// The whole-number counterparts of `CCPoint`, `CCSize` and `CCRect`. Their arithmetic wraps around.

namespace RQAction {

struct CCPointI {
  int X = 0;
  int Y = 0;

  constexpr int DistanceSQ(CCPointI other) const {
    const CCPointI gap = *this - other;
    // Fits while both gaps are at most 32767, as 2 * 32767 * 32767 = 2147352578. A gap of 50000 on
    // one axis already wraps to a negative number, so larger distances can't be compared this way.
    return WrappingAdd(WrappingMultiply(gap.X, gap.X), WrappingMultiply(gap.Y, gap.Y));
  }
  /// Truncates. It is right even where `DistanceSQ` no longer fits.
  int Distance(CCPointI other) const;

  constexpr CCPointI operator+() const { return *this; }
  // Subtracts from zero with wrapping, so INT_MIN stays INT_MIN.
  constexpr CCPointI operator-() const { return CCPointI{} - *this; }
  constexpr CCPointI operator+(CCPointI other) const { return {WrappingAdd(X, other.X), WrappingAdd(Y, other.Y)}; }
  constexpr CCPointI operator-(CCPointI other) const {
    return {WrappingSubtract(X, other.X), WrappingSubtract(Y, other.Y)};
  }
  // A float holds whole numbers exactly up to 2^24; 16777217 becomes 16777216.
  constexpr operator CCPoint() const { return {static_cast<float>(X), static_cast<float>(Y)}; }

  constexpr bool operator==(const CCPointI&) const = default;
  constexpr bool Equals(CCPointI other) const { return *this == other; }
};

struct CCSizeI {
  int Width = 0;
  int Height = 0;

  constexpr operator CCSize() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }
};

/// All four edges count as inside.
struct CCBoundingBoxI {
  // Nothing enforces that a minimum is at most its maximum, and Null relies on that.
  int MinX = 0;
  int MinY = 0;
  int MaxX = 0;
  int MaxY = 0;

  static const CCBoundingBoxI Zero;
  /// Holds nothing, so the first expansion replaces it.
  static const CCBoundingBoxI Null;

  // The difference of the edges, so a box holding one point has size 0 by 0. Null wraps around to
  // 1 by 1.
  constexpr CCSizeI Size() const { return {WrappingSubtract(MaxX, MinX), WrappingSubtract(MaxY, MinY)}; }
  constexpr bool ContainsPoint(int x, int y) const { return Intersects({x, y, x, y}); }
  constexpr bool Intersects(CCBoundingBoxI other) const {
    // On each axis, neither box may start after the other ends. Boxes that share just an edge,
    // such as 0..5 and 5..9, do intersect.
    return MaxX >= other.MinX && other.MaxX >= MinX && MaxY >= other.MinY && other.MaxY >= MinY;
  }

  void ExpandToRect(CCBoundingBoxI other);
  void ExpandToPoint(int x, int y) { ExpandToRect({x, y, x, y}); }
  void ExpandToPoint(CCPointI point) { ExpandToPoint(point.X, point.Y); }
  void ExpandToCircle(int x, int y, int radius) { ExpandToCircle({x, y}, radius); }
  void ExpandToCircle(CCPointI center, int radius);
  void SetLerp(CCBoundingBoxI from, CCBoundingBoxI to, float ratio);

  /// The box around the mapped corners, each truncated.
  [[nodiscard]] CCBoundingBoxI Transform(const CCAffineTransform& matrix) const;

  operator CCRect() const;
  constexpr bool operator==(const CCBoundingBoxI&) const = default;
};

// The inverted extremes lose every min and max: expanding Null to (3, 4) gives {3, 4, 3, 4}.
inline constexpr CCBoundingBoxI CCBoundingBoxI::Zero{}, CCBoundingBoxI::Null{INT_MAX, INT_MAX, INT_MIN, INT_MIN};

}  // namespace RQAction
