#pragma once

#include "actions/math3d/CCVector.h"

namespace RQAction {

/// A rotation of the action library's right-handed space. Angles are in radians.
struct CCQuaternion : Euclidean<CCQuaternion> {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;
  float W = 0.0f;

  static constexpr std::array kComponents{&CCQuaternion::X, &CCQuaternion::Y, &CCQuaternion::Z, &CCQuaternion::W};
  static const CCQuaternion Identity;

  constexpr CCQuaternion() = default;
  constexpr CCQuaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
  constexpr CCQuaternion(CCVector3 vector_part, float w) : X(vector_part.X), Y(vector_part.Y), Z(vector_part.Z), W(w) {}

  /// `axis` is used as it is, so it should have length 1.
  static CCQuaternion CreateFromAxisAngle(CCVector3 axis, float angle);
  /// Yaw is about y, pitch about x and roll about z.
  static CCQuaternion CreateFromYawPitchRoll(float yaw, float pitch, float roll);
  static CCQuaternion CreateFromRotationMatrix(const Matrix& matrix);

  static constexpr CCQuaternion Concatenate(CCQuaternion first, CCQuaternion second) { return second * first; }
  static constexpr CCQuaternion Conjugate(CCQuaternion value) { return {-value.VectorPart(), value.W}; }
  static constexpr CCQuaternion Inverse(CCQuaternion value) { return Conjugate(value) / value.LengthSquared(); }
  /// Both take the short way round. Only `Lerp` normalises its result.
  static CCQuaternion Lerp(CCQuaternion from, CCQuaternion to, float amount);
  static CCQuaternion Slerp(CCQuaternion from, CCQuaternion to, float amount);

  /// The Hamilton product: `b`'s rotation, then `a`'s.
  friend constexpr CCQuaternion operator*(const CCQuaternion& a, const CCQuaternion& b) {
    const CCVector3 u = a.VectorPart();
    const CCVector3 v = b.VectorPart();
    return {u * b.W + v * a.W + CCVector3::Cross(u, v), a.W * b.W - CCVector3::Dot(u, v)};
  }
  friend constexpr CCQuaternion operator/(const CCQuaternion& a, const CCQuaternion& b) { return a * Inverse(b); }

  constexpr void Conjugate() { *this = Conjugate(*this); }
  constexpr CCVector3 VectorPart() const { return {X, Y, Z}; }
  constexpr CCVector4 ToVector4() const { return {X, Y, Z, W}; }
  std::string DebugDisplayString() const;
};

inline constexpr CCQuaternion CCQuaternion::Identity{0, 0, 0, 1};

}  // namespace RQAction
