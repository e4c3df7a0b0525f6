/*
 * Four floats with arithmetic by component, in which w is treated just like the other three.
 * Nothing here gives w a special role: lengths, products and interpolation all include it, and a
 * caller who uses it as a homogeneous coordinate must keep track of its meaning. FromXYZ and XYZ
 * convert from and to the three-part vector by adding or dropping w.
 */
#pragma once

#include <cmath>
#include <string>

#include "engine/math/Scalar.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// Four numbers: a homogeneous point, a shader parameter, or the widths of four borders.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  // Starts at 0 like the rest, so a homogeneous point has to set it to 1 itself.
  float w = 0.0f;

  static constexpr Vector4 Zero() { return {}; }
  static constexpr Vector4 One() { return {1, 1, 1, 1}; }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
  /// The product, component by component.
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
  }
  // w is blended too; between two points with w = 1 it stays 1.
  static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
  static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
  // The default suits a direction, which a homogeneous translation leaves alone; pass 1 for a
  // point.
  static constexpr Vector4 FromXYZ(Vector3 xyz, float w = 0.0f) { return {xyz.x, xyz.y, xyz.z, w}; }

  // Counts w: (1, 1, 1, 1) gives 4 and so a length of 2, where its XYZ part alone would give 3.
  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// The same direction with length 1; zero for a vector too short to have a direction.
  Vector4 Normalized() const;
  // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6).
  constexpr Vector3 XYZ() const { return {x, y, z}; }
  /// As in "(1.00, 2.50, 0.00, 1.00)".
  std::string ToString() const;

  /// Axis 0 is x.
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
  // Axes 1 and 2 are y and z, and any index beyond 0..2 reads w.
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }

  constexpr bool operator==(const Vector4&) const = default;
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
  // The difference of two points with w = 1 has w = 0, which makes it a direction.
  constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
  // Scales w as well, so (1, 2, 3, 1) doubled is (2, 4, 6, 2), the same homogeneous point.
  constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
  constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
  friend constexpr Vector4 operator*(float factor, Vector4 vector) { return vector * factor; }
  constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
  constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
  constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }
};

}  // namespace Engine
