/*
 * Three floats with arithmetic by component, on which the rays, planes and rotations of this
 * library are built. Dot and Cross supply the projections and perpendiculars from which they
 * derive distances, angles and axes. The direction constants fix a convention that Quaternion
 * depends on when it composes turns or builds a rotation from forward and up, so their signs and
 * the order of terms in Cross must change together or not at all.
 */
#pragma once

#include <cmath>
#include <string>

#include "engine/math/Scalar.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// A point, size or direction in space; +x is right, +y up and +z forward.
struct Vector3 {
  // Random counts axes by dividing the size of this struct by that of a float, so these three must
  // stay its only data.
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vector3 Zero() { return {}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }

  // With `a` of length 1 this is how far `b` reaches along it, which is how Plane measures height.
  // It is 0 at right angles and negative when they point apart.
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  /// The product, component by component.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
  static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
  /// In degrees, 0..180; 0 when either has no direction.
  static float Angle(Vector3 from, Vector3 to);
  // Order matters: Right with Up gives Forward, while Up with Right gives Back. Parallel inputs
  // give zero, the case that LookRotation and FromToRotation handle separately.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 FromXY(Vector2 xy, float z = 0.0f) { return {xy.x, xy.y, z}; }

  // Random compares this with 1 to keep points inside the unit ball, which needs no root because a
  // length and its square pass 1 together.
  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// The same direction with length 1; zero for a vector too short to have a direction.
  Vector3 Normalized() const;
  constexpr Vector2 XY() const { return {x, y}; }
  /// As in "(1.00, 2.50, 0.00)".
  std::string ToString() const;

  /// Axis 0 is x.
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  // Axis 1 is y, and anything other than 0 or 1 reads z.
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

  constexpr bool operator==(const Vector3&) const = default;
  // A zero component turns into -0, which still compares equal to 0.
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  // The divisor is used as it stands, so Normalized tests the length before dividing by it.
  constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
  constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
  constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
  constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
};

}  // namespace Engine
