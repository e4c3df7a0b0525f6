/*
 * Builds and combines 4x4 transformations. Projections, inverse, transpose and determinant go
 * through glm in double precision and are rounded to float at the end; `TRS` and the product work
 * on the columns directly.
 */
#include "engine/math/Matrix4x4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace Engine {
namespace {

// The bit cast relies on both types being sixteen floats, column after column.
glm::dmat4 Widen(const Matrix4x4& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Matrix4x4 Narrow(const glm::dmat4& matrix) { return std::bit_cast<Matrix4x4>(glm::mat4(matrix)); }

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  // The first three columns are where the unit axes land. With a scale of 2 and a move of 5 along
  // x, x = 1 becomes 1 * 2 + 5 = 7.
  return {{Vector4::FromXYZ(rotation * Vector3::Right() * scale.x),
           Vector4::FromXYZ(rotation * Vector3::Up() * scale.y),
           Vector4::FromXYZ(rotation * Vector3::Forward() * scale.z), Vector4::FromXYZ(translation, 1.0f)}};
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
  return Narrow(glm::orthoLH_NO<double>(left, right, bottom, top, near, far));
}

Matrix4x4 Matrix4x4::Perspective(float vertical_degrees, float aspect, float near, float far) {
  return Narrow(glm::perspectiveLH_NO<double>(glm::radians<double>(vertical_degrees), aspect, near, far));
}

Matrix4x4 Matrix4x4::Inverse() const {
  const glm::dmat4 wide = Widen(*this);
  // The inverse divides by the determinant, so 0 is caught first.
  return Narrow(glm::determinant(wide) == 0.0 ? glm::dmat4(0.0) : glm::inverse(wide));
}

Matrix4x4 Matrix4x4::Transposed() const { return Narrow(glm::transpose(Widen(*this))); }

float Matrix4x4::Determinant() const { return static_cast<float>(glm::determinant(Widen(*this))); }

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& first) const {
  // Each column of `first` passes through this matrix, which is why `first` acts first.
  return {{*this * first.columns[0], *this * first.columns[1], *this * first.columns[2], *this * first.columns[3]}};
}

}  // namespace Engine
