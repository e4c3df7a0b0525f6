#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace Engine {

/// A transformation of column vectors: `a * b` applies `b` first. The default is the identity.
struct Matrix4x4 {
  /// Sixteen floats in the order that OpenGL takes. The last column is the translation.
  std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  static constexpr Matrix4x4 Identity() { return {}; }
  /// Scales, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, {}, Vector3::One()); }
  static Matrix4x4 Rotate(Quaternion rotation) { return TRS({}, rotation, Vector3::One()); }
  static Matrix4x4 Scale(Vector3 factors) { return TRS({}, {}, factors); }

  /// Projections for an eye that looks along +z. Depth runs from -1 at the near plane to 1 at the far one.
  static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float near, float far);
  static Matrix4x4 Perspective(float vertical_degrees, float aspect, float near, float far);

  /// All zeros when there is no inverse, as under a scale of 0.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transposed() const;
  float Determinant() const;

  /// Transforms a point, with the perspective division.
  constexpr Vector3 MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4::FromXYZ(point, 1.0f);
    return result.w == 1.0f || result.w == 0.0f ? result.XYZ() : result.XYZ() / result.w;
  }
  /// Transforms a direction: the translation is left out.
  constexpr Vector3 MultiplyVector(Vector3 vector) const { return (*this * Vector4::FromXYZ(vector)).XYZ(); }

  constexpr bool operator==(const Matrix4x4&) const = default;
  constexpr Vector4 operator*(Vector4 vector) const {
    return columns[0] * vector.x + columns[1] * vector.y + columns[2] * vector.z + columns[3] * vector.w;
  }
  Matrix4x4 operator*(const Matrix4x4& first) const;
};

}  // namespace Engine
