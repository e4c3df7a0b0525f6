#pragma once

#include <optional>

#include "actions/math3d/CCQuaternion.h"

namespace RQAction {

struct Plane;
struct Rectangle;

/// A transformation of row vectors: `a * b` applies `a` first, and the fourth row is the translation. The default is
/// all zeros. Angles are in radians.
struct Matrix : ComponentWise<Matrix> {
  float M11 = 0, M12 = 0, M13 = 0, M14 = 0;
  float M21 = 0, M22 = 0, M23 = 0, M24 = 0;
  float M31 = 0, M32 = 0, M33 = 0, M34 = 0;
  float M41 = 0, M42 = 0, M43 = 0, M44 = 0;

  static constexpr std::array kComponents{&Matrix::M11, &Matrix::M12, &Matrix::M13, &Matrix::M14,  //
                                          &Matrix::M21, &Matrix::M22, &Matrix::M23, &Matrix::M24,  //
                                          &Matrix::M31, &Matrix::M32, &Matrix::M33, &Matrix::M34,  //
                                          &Matrix::M41, &Matrix::M42, &Matrix::M43, &Matrix::M44};
  static const Matrix Identity;

  constexpr Matrix() = default;
  constexpr Matrix(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,  //
                   float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44)
      : Matrix({m11, m12, m13, m14}, {m21, m22, m23, m24}, {m31, m32, m33, m34}, {m41, m42, m43, m44}) {}
  constexpr Matrix(CCVector4 row1, CCVector4 row2, CCVector4 row3, CCVector4 row4) {
    auto member = kComponents.begin();
    for (const CCVector4& row : {row1, row2, row3, row4}) {
      for (const float element : row.Components()) this->** member++ = element;
    }
  }

  static Matrix CreateTranslation(CCVector3 position);
  static Matrix CreateTranslation(float x, float y, float z) { return CreateTranslation({x, y, z}); }
  static Matrix CreateScale(CCVector3 scales);
  static Matrix CreateScale(float x, float y, float z) { return CreateScale({x, y, z}); }
  static Matrix CreateScale(float scale) { return CreateScale(CCVector3(scale)); }
  static Matrix CreateRotationX(float radians);
  static Matrix CreateRotationY(float radians);
  static Matrix CreateRotationZ(float radians);
  static Matrix CreateFromQuaternion(CCQuaternion rotation);
  static Matrix CreateFromAxisAngle(CCVector3 unit_axis, float angle);
  static Matrix CreateFromYawPitchRoll(float yaw, float pitch, float roll);
  static Matrix CreateWorld(CCVector3 position, CCVector3 forward, CCVector3 up);
  /// The view matrix of a camera, which looks along its own -z.
  static Matrix CreateLookAt(CCVector3 camera_position, CCVector3 camera_target, CCVector3 camera_up);

  /// Projections map depth from the near plane to the far one onto 0..1. The perspective ones throw `ArgumentError`
  /// unless 0 < near < far and the field of view lies between 0 and Pi.
  static Matrix CreatePerspectiveFieldOfView(float field_of_view, float aspect_ratio, float near, float far);
  static Matrix CreatePerspective(float width, float height, float near, float far);
  static Matrix CreatePerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far);
  static Matrix CreatePerspectiveOffCenter(const Rectangle& volume, float near, float far);
  static Matrix CreateOrthographic(float width, float height, float near, float far);
  static Matrix CreateOrthographicOffCenter(float left, float right, float bottom, float top, float near, float far);
  static Matrix CreateOrthographicOffCenter(const Rectangle& volume, float near, float far);

  /// Turns an object to face the camera. `camera_forward` decides when the two are in the same place.
  static Matrix CreateBillboard(CCVector3 object_position, CCVector3 camera_position, CCVector3 camera_up,
                                std::optional<CCVector3> camera_forward = {});
  /// The same, turning only about `axis`. `object_forward` decides when the camera looks along the axis.
  static Matrix CreateConstrainedBillboard(CCVector3 object_position, CCVector3 camera_position, CCVector3 axis,
                                           std::optional<CCVector3> camera_forward = {},
                                           std::optional<CCVector3> object_forward = {});
  /// Flattens onto the plane along the light.
  static Matrix CreateShadow(CCVector3 light_direction, const Plane& plane);
  static Matrix CreateReflection(const Plane& plane);

  static Matrix Transpose(const Matrix& matrix);
  /// A matrix without an inverse gives infinities or NaN.
  static Matrix Invert(const Matrix& matrix);
  static constexpr Matrix Lerp(const Matrix& from, const Matrix& to, float amount) {
    return from + (to - from) * amount;
  }
  /// Row by row.
  static constexpr std::array<float, 16> ToFloatArray(const Matrix& matrix) { return matrix.Components(); }

  friend Matrix operator*(const Matrix& first, const Matrix& second);
  /// Element by element.
  friend constexpr Matrix operator/(const Matrix& a, const Matrix& b) {
    return Each([](float x, float y) { return x / y; }, a, b);
  }

  /// Elements are counted from 0, row by row. Throws `OutOfRangeError` outside the sixteen.
  float& operator[](int64_t index) { return this->*Member(index); }
  float operator[](int64_t index) const { return this->*Member(index); }
  float& operator()(int row, int column) { return (*this)[int64_t{row} * 4 + column]; }
  float operator()(int row, int column) const { return (*this)[int64_t{row} * 4 + column]; }
  constexpr std::array<CCVector4, 4> Rows() const {
    return {{{Right(), M14}, {Up(), M24}, {Backward(), M34}, {Translation(), M44}}};
  }

  constexpr CCVector3 Right() const { return {M11, M12, M13}; }
  constexpr CCVector3 Up() const { return {M21, M22, M23}; }
  constexpr CCVector3 Backward() const { return {M31, M32, M33}; }
  constexpr CCVector3 Translation() const { return {M41, M42, M43}; }
  constexpr CCVector3 Left() const { return -Right(); }
  constexpr CCVector3 Down() const { return -Up(); }
  constexpr CCVector3 Forward() const { return -Backward(); }
  /// The diagonal, which is the scale only when there is no rotation.
  constexpr CCVector3 Scale() const { return {M11, M22, M33}; }
  CCQuaternion Rotation() const { return CCQuaternion::CreateFromRotationMatrix(*this); }

  void SetRight(CCVector3 value) { value.Unpack(M11, M12, M13); }
  void SetUp(CCVector3 value) { value.Unpack(M21, M22, M23); }
  void SetBackward(CCVector3 value) { value.Unpack(M31, M32, M33); }
  void SetTranslation(CCVector3 value) { value.Unpack(M41, M42, M43); }
  void SetLeft(CCVector3 value) { SetRight(-value); }
  void SetDown(CCVector3 value) { SetUp(-value); }
  void SetForward(CCVector3 value) { SetBackward(-value); }
  void SetScale(CCVector3 value) { value.Unpack(M11, M22, M33); }

  float Determinant() const;
  /// False, with no rotation, when a scale is 0. It does not see that an affine matrix mirrors.
  bool Decompose(CCVector3& scale, CCQuaternion& rotation, CCVector3& translation) const;

  std::string ToString() const;
  std::string DebugDisplayString() const;

 private:
  static float Matrix::* Member(int64_t index);
};

inline constexpr Matrix Matrix::Identity{CCVector4::UnitX, CCVector4::UnitY, CCVector4::UnitZ, CCVector4::UnitW};

}  // namespace RQAction
