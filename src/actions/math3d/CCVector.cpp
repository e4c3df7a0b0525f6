/*
 * Applies matrices and quaternions to the vectors. Positions are transformed as normals plus the
 * translation, so the two cannot drift apart.
 */
#include "actions/math3d/CCVector.h"

#include "actions/math3d/Matrix.h"
#include "actions/math3d/Rectangle.h"

namespace RQAction {

CCVector2 CCVector2::Transform(CCVector2 position, const Matrix& matrix) {
  return TransformNormal(position, matrix) + matrix.Translation().XY();
}

CCVector2 CCVector2::Transform(CCVector2 value, const CCQuaternion& rotation) {
  return CCVector3::Transform({value, 0}, rotation).XY();
}

CCVector2 CCVector2::TransformNormal(CCVector2 normal, const Matrix& matrix) {
  // Each component scales one matrix row, since vectors are rows here.
  return matrix.Right().XY() * normal.X + matrix.Up().XY() * normal.Y;
}

Point CCVector2::ToPoint() const { return {TruncateToInt(X), TruncateToInt(Y)}; }

CCVector3 CCVector3::Transform(CCVector3 position, const Matrix& matrix) {
  return TransformNormal(position, matrix) + matrix.Translation();
}

CCVector3 CCVector3::Transform(CCVector3 value, const CCQuaternion& rotation) {
  const CCVector3 twice_cross = Cross(rotation.VectorPart(), value) * 2.0f;
  // Equals q * v * conjugate(q) for a quaternion of length 1, without building the products. A
  // quarter turn about z takes (1, 0, 0) to (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) = (0, 1, 0).
  return value + twice_cross * rotation.W + Cross(rotation.VectorPart(), twice_cross);
}

CCVector3 CCVector3::TransformNormal(CCVector3 normal, const Matrix& matrix) {
  return matrix.Right() * normal.X + matrix.Up() * normal.Y + matrix.Backward() * normal.Z;
}

CCVector4 CCVector4::Transform(CCVector4 value, const Matrix& matrix) {
  const auto rows = matrix.Rows();
  return rows[0] * value.X + rows[1] * value.Y + rows[2] * value.Z + rows[3] * value.W;
}

CCVector4 CCVector4::Transform(CCVector4 value, const CCQuaternion& rotation) {
  return {CCVector3::Transform(value.XYZ(), rotation), value.W};
}

}  // namespace RQAction
