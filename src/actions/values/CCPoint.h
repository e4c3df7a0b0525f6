#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "actions/math3d/Fields.h"
#include "engine/math/Vector3.h"

namespace RQAction {

struct CCRect;
struct CCSize;
struct CCVector2;
struct CCVector3;
struct Point;

/// A point or a vector in the plane. Angles are in radians, from x towards y. Only the member `Normalize` guards
/// against a division by zero, and only `FuzzyEqual` compares with a tolerance.
struct CCPoint {
  using ComputationOperationDelegate = std::function<float(float)>;

  float X = 0.0f;
  float Y = 0.0f;

  static const CCPoint Zero, AnchorMiddle, AnchorLowerLeft, AnchorUpperLeft, AnchorLowerRight, AnchorUpperRight,
      AnchorMiddleRight, AnchorMiddleLeft, AnchorMiddleTop, AnchorMiddleBottom;

  constexpr CCPoint() = default;
  constexpr CCPoint(float x, float y) : X(x), Y(y) {}
  explicit CCPoint(const Point& point);
  explicit constexpr CCPoint(const CCSize& size);

  // Templates, so that a braced pair of numbers can only mean a `CCPoint`.
  template <std::same_as<CCVector2> Vector>
  constexpr CCPoint(const Vector& vector) : CCPoint(vector.X, vector.Y) {}
  template <class Vector>
    requires std::same_as<Vector, Vector2> || std::same_as<Vector, Vector3>
  constexpr CCPoint(Vector vector) : CCPoint(vector.x, vector.y) {}
  operator CCVector2() const;
  operator CCVector3() const;

  static constexpr CCPoint FromSize(const CCSize& size) { return CCPoint(size); }
  static CCPoint ForAngle(float angle);
  /// Reads what `ToString` writes. Throws `FormatError`.
  static CCPoint Parse(std::string_view text);

  static constexpr float Dot(CCPoint p, CCPoint q) { return p.X * q.X + p.Y * q.Y; }
  static constexpr float DotProduct(CCPoint p, CCPoint q) { return Dot(p, q); }
  static constexpr float CrossProduct(CCPoint p, CCPoint q) { return p.X * q.Y - p.Y * q.X; }
  static float Distance(CCPoint p, CCPoint q) { return (p - q).Length(); }
  static float ToAngle(CCPoint p);
  static float AngleSigned(CCPoint from, CCPoint to);
  /// Each axis may differ by `variance`.
  static bool FuzzyEqual(CCPoint a, CCPoint b, float variance);

  static CCPoint Normalize(CCPoint p) { return p / p.Length(); }
  static constexpr CCPoint Midpoint(CCPoint p, CCPoint q) { return (p + q) * 0.5f; }
  static constexpr CCPoint Lerp(CCPoint a, CCPoint b, float alpha) { return a * (1 - alpha) + b * alpha; }
  static constexpr CCPoint MultiplyComponents(CCPoint a, CCPoint b) { return a * b; }
  static CCPoint ComputationOperation(CCPoint p, const ComputationOperationDelegate& operation);
  static constexpr CCPoint Project(CCPoint p, CCPoint onto) { return onto * (Dot(p, onto) / Dot(onto, onto)); }
  /// The limits may come in either order.
  static float Clamp(float value, float min_inclusive, float max_inclusive);
  static CCPoint Clamp(CCPoint p, CCPoint from, CCPoint to) {
    return {Clamp(p.X, from.X, to.X), Clamp(p.Y, from.Y, to.Y)};
  }

  static constexpr CCPoint Perp(CCPoint p) { return {-p.Y, p.X}; }
  static constexpr CCPoint PerpendicularCounterClockwise(CCPoint p) { return Perp(p); }
  static constexpr CCPoint PerpendicularClockwise(CCPoint p) { return -Perp(p); }
  /// The product as complex numbers, and the product with the conjugate of `q`.
  static constexpr CCPoint Rotate(CCPoint p, CCPoint q) { return {p.X * q.X - p.Y * q.Y, p.X * q.Y + p.Y * q.X}; }
  static constexpr CCPoint Unrotate(CCPoint p, CCPoint q) { return Rotate(p, q.InvertY()); }
  static CCPoint RotateByAngle(CCPoint p, CCPoint pivot, float angle) {
    return pivot + Rotate(p - pivot, ForAngle(angle));
  }

  /// Whether the lines a-b and c-d meet, at a + s * (b - a) = c + t * (d - c). Lines that coincide meet with
  /// s = t = 0; a line through only one point meets nothing.
  static bool LineIntersect(CCPoint a, CCPoint b, CCPoint c, CCPoint d, float& s, float& t);
  /// Whether the segments share a point, be it only an end.
  static bool SegmentIntersect(CCPoint a, CCPoint b, CCPoint c, CCPoint d);
  /// Where the lines meet; `Zero` when they do not.
  static CCPoint IntersectPoint(CCPoint a, CCPoint b, CCPoint c, CCPoint d);

  constexpr CCPoint Offset(float dx, float dy) const { return {X + dx, Y + dy}; }
  constexpr CCPoint Sub(CCPoint other) const { return *this - other; }
  constexpr CCPoint Reverse() const { return -*this; }
  constexpr CCPoint InvertY() const { return {X, -Y}; }
  constexpr float LengthSQ() const { return Dot(*this, *this); }
  constexpr float LengthSquare() const { return LengthSQ(); }
  float Length() const { return std::sqrt(LengthSQ()); }
  constexpr float DistanceSQ(CCPoint other) const { return Sub(other).LengthSQ(); }
  /// Makes the length 1 and returns what it was. A point without a direction stays as it is and gives 0.
  float Normalize();

  constexpr CCPoint operator+() const { return *this; }
  constexpr CCPoint operator-() const { return {-X, -Y}; }
  constexpr CCPoint operator+(CCPoint other) const { return {X + other.X, Y + other.Y}; }
  constexpr CCPoint operator-(CCPoint other) const { return {X - other.X, Y - other.Y}; }
  constexpr CCPoint operator*(CCPoint other) const { return {X * other.X, Y * other.Y}; }
  constexpr CCPoint operator*(float factor) const { return {X * factor, Y * factor}; }
  constexpr CCPoint operator/(float divisor) const { return {X / divisor, Y / divisor}; }
  constexpr CCPoint& operator+=(CCPoint other) { return *this = *this + other; }

  constexpr bool operator==(const CCPoint&) const = default;
  constexpr bool Equals(CCPoint other) const { return *this == other; }
  constexpr int GetHashCode() const { return HashOfFloats({X, Y}); }
  std::string ToString() const;
};

/// A width and a height. Arithmetic with a number applies to both.
struct CCSize {
  float Width = 0.0f;
  float Height = 0.0f;

  static const CCSize Zero;

  constexpr CCSize() = default;
  constexpr CCSize(float width, float height) : Width(width), Height(height) {}
  explicit constexpr CCSize(CCPoint point) : CCSize(point.X, point.Y) {}

  static constexpr bool Equal(CCSize a, CCSize b) { return a == b; }
  /// Reads what `ToString` writes. Throws `FormatError`.
  static CCSize Parse(std::string_view text);

  /// No larger than `max` in either dimension.
  CCSize Clamp(CCSize max) const;
  float Diagonal() const { return CCPoint(*this).Length(); }
  constexpr CCSize Inverted() const { return {Height, Width}; }
  constexpr CCPoint Center() const { return {Width / 2, Height / 2}; }
  CCRect AsRect() const;

  constexpr CCSize operator+(CCSize other) const { return {Width + other.Width, Height + other.Height}; }
  constexpr CCSize operator+(float amount) const { return {Width + amount, Height + amount}; }
  constexpr CCSize operator-(float amount) const { return {Width - amount, Height - amount}; }
  constexpr CCSize operator*(float factor) const { return {Width * factor, Height * factor}; }
  constexpr CCSize operator/(float divisor) const { return {Width / divisor, Height / divisor}; }

  constexpr bool operator==(const CCSize&) const = default;
  constexpr bool Equals(CCSize other) const { return *this == other; }
  constexpr int GetHashCode() const { return HashOfFloats({Width, Height}); }
  std::string ToString() const;
};

constexpr CCPoint::CCPoint(const CCSize& size) : CCPoint(size.Width, size.Height) {}
constexpr CCPoint operator+(CCPoint point, CCSize size) { return point + CCPoint(size); }
constexpr CCPoint operator-(CCPoint point, CCSize size) { return point - CCPoint(size); }

inline constexpr CCPoint CCPoint::Zero{}, CCPoint::AnchorMiddle{0.5f, 0.5f};
inline constexpr CCPoint CCPoint::AnchorLowerLeft{0, 0}, CCPoint::AnchorLowerRight{1, 0};
inline constexpr CCPoint CCPoint::AnchorUpperLeft{0, 1}, CCPoint::AnchorUpperRight{1, 1};
inline constexpr CCPoint CCPoint::AnchorMiddleLeft{0, 0.5f}, CCPoint::AnchorMiddleRight{1, 0.5f};
inline constexpr CCPoint CCPoint::AnchorMiddleBottom{0.5f, 0}, CCPoint::AnchorMiddleTop{0.5f, 1};
inline constexpr CCSize CCSize::Zero{};

}  // namespace RQAction
