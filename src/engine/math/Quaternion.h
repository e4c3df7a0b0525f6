#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace Engine {

/// A rotation; the default is none. Angles are in degrees, and a positive turn about +y takes +z towards +x.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {}; }
  /// Turns about z, then about x, then about y.
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  /// Points +z along `forward`, with +y as near to `up` as it can be. No rotation when `forward` is zero.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  /// The shortest turn that takes one direction to the other.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  static constexpr Quaternion Inverse(Quaternion rotation) {
    return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
  }
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// The size of the turn between the two, 0..180.
  static float Angle(Quaternion a, Quaternion b);

  /// These take the short way round; `Slerp` at an even speed, `Lerp` more cheaply.
  static Quaternion Lerp(Quaternion from, Quaternion to, float t);
  static Quaternion Slerp(Quaternion from, Quaternion to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
  static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);

  /// Each in [0, 360). At x = 90 and 270, where y and z turn about one axis, y takes the whole turn and z is 0.
  Vector3 EulerAngles() const;
  /// Of length 1; the identity when the length is 0.
  Quaternion Normalized() const;
  std::string ToString() const;

  constexpr bool operator==(const Quaternion&) const = default;

  /// `first`, then this.
  constexpr Quaternion operator*(Quaternion first) const {
    return {
        w * first.x + x * first.w + y * first.z - z * first.y, w * first.y + y * first.w + z * first.x - x * first.z,
        w * first.z + z * first.w + x * first.y - y * first.x, w * first.w - x * first.x - y * first.y - z * first.z};
  }
  constexpr Quaternion& operator*=(Quaternion first) { return *this = *this * first; }

  constexpr Vector3 operator*(Vector3 vector) const {
    const Vector3 axis{x, y, z};
    const Vector3 twice_cross = Vector3::Cross(axis, vector) * 2.0f;
    return vector + twice_cross * w + Vector3::Cross(axis, twice_cross);
  }
};

}  // namespace Engine
