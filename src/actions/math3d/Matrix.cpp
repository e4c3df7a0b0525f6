/*
 * Builds, multiplies and takes apart 4x4 matrices for row vectors, in a space where the camera
 * looks along -z. Factories for rigid placements, scales and orthographic views work out three
 * axes and a translation and pass them to Affine, while the perspective ones share a helper that
 * also checks the planes. Transposes, inverses and determinants go through GLM by copying the
 * sixteen floats across and back, so the order of the elements in kComponents must match the
 * memory order GLM expects.
 */
#include "actions/math3d/Matrix.h"

#include <bit>
#include <glm/matrix.hpp>

#include "actions/math3d/Plane.h"
#include "actions/math3d/Rectangle.h"
#include "base/text/Format.h"
#include "base/text/Text.h"

namespace RQAction {
namespace {

// GLM takes our rows for its columns, which makes no difference to an inverse, a transpose or a determinant.
glm::mat4 ToGlm(const Matrix& matrix) { return std::bit_cast<glm::mat4>(matrix.Components()); }

// Spreads the sixteen floats over the constructor's arguments in stored order, which undoes ToGlm
// exactly.
Matrix FromGlm(const glm::mat4& matrix) {
  return std::make_from_tuple<Matrix>(std::bit_cast<std::array<float, 16>>(matrix));
}

// The arguments become the rows. The last column stays 0, 0, 0, 1, so a point keeps its w of 1 and
// needs no division afterwards.
Matrix Affine(CCVector3 right, CCVector3 up, CCVector3 backward, CCVector3 translation = {}) {
  return {{right, 0}, {up, 0}, {backward, 0}, {translation, 1}};
}

CCVector3 UnitCross(CCVector3 a, CCVector3 b) { return CCVector3::Normalize(CCVector3::Cross(a, b)); }

// The -1 puts -z into w, so the later division by w shrinks what is farther away. With near 1 and
// far 3, M33 and M43 are both -1.5: a point at z = -1 gets depth 0 / 1 = 0, and one at z = -3 gets
// 3 / 3 = 1.
Matrix Perspective(CCVector2 scale, CCVector2 shift, float near, float far) {
  if (near <= 0) throw ArgumentError("nearPlaneDistance <= 0");
  if (far <= 0) throw ArgumentError("farPlaneDistance <= 0");
  if (near >= far) throw ArgumentError("nearPlaneDistance >= farPlaneDistance");
  return {
      {scale.X, 0, 0, 0}, {0, scale.Y, 0, 0}, {shift, far / (near - far), -1}, {0, 0, near * far / (near - far), 0}};
}

// Depth is linear here. With near 1 and far 3, z = -1 gives 0.5 - 0.5 = 0 and z = -3 gives 1.5 -
// 0.5 = 1.
Matrix Orthographic(float width, float height, CCVector2 shift, float near, float far) {
  return Affine({2 / width, 0, 0}, {0, 2 / height, 0}, {0, 0, 1 / (near - far)}, {shift, near / (near - far)});
}

/// From the camera to the object.
CCVector3 LineOfSight(CCVector3 object, CCVector3 camera, std::optional<CCVector3> camera_forward) {
  // The limit is on the squared length, so positions less than 0.01 apart count as the same place.
  // Their difference is too short to give a dependable direction.
  if ((object - camera).LengthSquared() >= 0.0001f) return CCVector3::Normalize(object - camera);
  return camera_forward ? -*camera_forward : CCVector3::Forward;
}

/// Within about 3.4 degrees of one line.
bool NearlyParallel(CCVector3 a, CCVector3 b) { return std::abs(CCVector3::Dot(a, b)) > 0.9982547f; }

}  // namespace

Matrix Matrix::CreateTranslation(CCVector3 position) {
  return Affine(CCVector3::UnitX, CCVector3::UnitY, CCVector3::UnitZ, position);
}

Matrix Matrix::CreateScale(CCVector3 scales) { return Affine({scales.X, 0, 0}, {0, scales.Y, 0}, {0, 0, scales.Z}); }

Matrix Matrix::CreateRotationX(float radians) {
  const float sin = Precise::Sin(radians), cos = Precise::Cos(radians);
  return Affine({1, 0, 0}, {0, cos, sin}, {0, -sin, cos});
}

Matrix Matrix::CreateRotationY(float radians) {
  const float sin = Precise::Sin(radians), cos = Precise::Cos(radians);
  return Affine({cos, 0, -sin}, {0, 1, 0}, {sin, 0, cos});
}

Matrix Matrix::CreateRotationZ(float radians) {
  const float sin = Precise::Sin(radians), cos = Precise::Cos(radians);
  return Affine({cos, sin, 0}, {-sin, cos, 0}, {0, 0, 1});
}

// Expects a unit quaternion, as any other length distorts the axes. With z and w both 0.7071, the
// first row becomes 0, 1, 0, the same as a quarter turn from CreateRotationZ.
Matrix Matrix::CreateFromQuaternion(CCQuaternion rotation) {
  const auto [x, y, z, w] = rotation.Components();
  return Affine({1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)},
                {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)},
                {2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)});
}

Matrix Matrix::CreateFromAxisAngle(CCVector3 unit_axis, float angle) {
  return CreateFromQuaternion(CCQuaternion::CreateFromAxisAngle(unit_axis, angle));
}

Matrix Matrix::CreateFromYawPitchRoll(float yaw, float pitch, float roll) {
  return CreateFromQuaternion(CCQuaternion::CreateFromYawPitchRoll(yaw, pitch, roll));
}

// Neither direction has to be of unit length, and up only has to lean the right way, since it is
// rebuilt at right angles to forward. The two must not be parallel, because their cross product
// would then have no direction.
Matrix Matrix::CreateWorld(CCVector3 position, CCVector3 forward, CCVector3 up) {
  const CCVector3 right = UnitCross(forward, up);
  return Affine(right, UnitCross(right, forward), -CCVector3::Normalize(forward), position);
}

Matrix Matrix::CreateLookAt(CCVector3 camera_position, CCVector3 camera_target, CCVector3 camera_up) {
  const CCVector3 backward = CCVector3::Normalize(camera_position - camera_target);
  const CCVector3 right = UnitCross(camera_up, backward);
  // The axes are unit length and perpendicular, so transposing them inverts the rotation without a
  // general inverse.
  Matrix view = Transpose(Affine(right, CCVector3::Cross(backward, right), backward));
  // The camera position must be turned by the finished rotation before it is negated, so that the
  // camera itself lands on the origin. A camera at (0, 0, 5) looking at the origin with y up gets
  // the translation (0, 0, -5).
  view.SetTranslation(-CCVector3::TransformNormal(camera_position, view));
  return view;
}

Matrix Matrix::CreatePerspectiveFieldOfView(float field_of_view, float aspect_ratio, float near, float far) {
  if (field_of_view <= 0 || field_of_view >= 3.141593f) throw ArgumentError("fieldOfView <= 0 or >= PI");
  // The cotangent of half the vertical angle: a field of view of 90 degrees gives 1, and an aspect
  // ratio of 2 then halves the horizontal scale to 0.5.
  const float scale = 1 / Precise::Tan(field_of_view / 2);
  return Perspective({scale / aspect_ratio, scale}, {}, near, far);
}

// The width and height are those of the view at the near plane, which is why near enters the
// scale.
Matrix Matrix::CreatePerspective(float width, float height, float near, float far) {
  return Perspective({2 * near / width, 2 * near / height}, {}, near, far);
}

Matrix Matrix::CreatePerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far) {
  const CCVector2 size(right - left, top - bottom);
  // The shift is 0 for a centred volume. With left -1, right 3 and near 1, the scale is 0.5 and
  // the shift 0.5, so x = 3 on the near plane becomes 1.5 - 0.5 = 1.
  return Perspective(CCVector2(2 * near) / size, CCVector2(left + right, top + bottom) / size, near, far);
}

Matrix Matrix::CreatePerspectiveOffCenter(const Rectangle& volume, float near, float far) {
  return CreatePerspectiveOffCenter(volume.Left(), volume.Right(), volume.Bottom(), volume.Top(), near, far);
}

Matrix Matrix::CreateOrthographic(float width, float height, float near, float far) {
  return Orthographic(width, height, {}, near, far);
}

Matrix Matrix::CreateOrthographicOffCenter(float left, float right, float bottom, float top, float near, float far) {
  // The reversed divisors supply the minus sign. For left 0 and right 800 the shift is -1, so x
  // runs from -1 to 1. With top 0 and bottom 600 the height passed on is negative, which turns y
  // upside down.
  const CCVector2 shift((left + right) / (left - right), (top + bottom) / (bottom - top));
  return Orthographic(right - left, top - bottom, shift, near, far);
}

Matrix Matrix::CreateOrthographicOffCenter(const Rectangle& volume, float near, float far) {
  return CreateOrthographicOffCenter(volume.Left(), volume.Right(), volume.Bottom(), volume.Top(), near, far);
}

Matrix Matrix::CreateBillboard(CCVector3 object_position, CCVector3 camera_position, CCVector3 camera_up,
                               std::optional<CCVector3> camera_forward) {
  const CCVector3 sight = LineOfSight(object_position, camera_position, camera_forward);
  const CCVector3 right = UnitCross(camera_up, sight);
  // The sight and right vectors are perpendicular unit vectors, so their cross product needs no
  // normalizing.
  return Affine(right, CCVector3::Cross(sight, right), sight, object_position);
}

Matrix Matrix::CreateConstrainedBillboard(CCVector3 object_position, CCVector3 camera_position, CCVector3 axis,
                                          std::optional<CCVector3> camera_forward,
                                          std::optional<CCVector3> object_forward) {
  // The first of these directions that lies across the axis.
  CCVector3 facing = LineOfSight(object_position, camera_position, camera_forward);
  // Each fallback is tested again, since object_forward may itself lie along the axis. The last
  // step cannot fail: an axis close to Forward is far from Right. The axis must be of unit length
  // for the test to measure an angle.
  if (NearlyParallel(axis, facing) && object_forward) facing = *object_forward;
  if (NearlyParallel(axis, facing)) facing = CCVector3::Forward;
  if (NearlyParallel(axis, facing)) facing = CCVector3::Right;

  const CCVector3 right = UnitCross(axis, facing);
  // The axis goes in unchanged as the up row, so the object can only turn about it.
  return Affine(right, axis, UnitCross(right, axis), object_position);
}

Matrix Matrix::CreateShadow(CCVector3 light_direction, const Plane& plane) {
  const CCVector4 light(light_direction, 0);
  const CCVector3 normal = plane.Normal;
  // Moves a point along the light by its distance from the plane and leaves Dot(Normal, light) in
  // w, to be divided out later. For the plane y = 0 and light (1, -1, 0), the point (2, 3, 0)
  // becomes (-5, 0, 0) with w = -1, which is (5, 0, 0). A light parallel to the plane makes w 0.
  return Identity * plane.DotNormal(light_direction) -
         Matrix(light * normal.X, light * normal.Y, light * normal.Z, light * plane.D);
}

Matrix Matrix::CreateReflection(const Plane& plane) {
  // The binding follows the order of declaration in Plane, where D comes before Normal.
  const auto [distance, normal] = Plane::Normalize(plane);
  const CCVector4 twice(normal * 2.0f, 0);
  // Takes away twice the distance from the plane along its normal. For the plane y = 2, where D is
  // -2, y = 5 becomes 5 - 2 * 3 = -1.
  return Identity - Matrix(twice * normal.X, twice * normal.Y, twice * normal.Z, twice * distance);
}

Matrix Matrix::Transpose(const Matrix& matrix) { return FromGlm(glm::transpose(ToGlm(matrix))); }

Matrix Matrix::Invert(const Matrix& matrix) { return FromGlm(glm::inverse(ToGlm(matrix))); }

float Matrix::Determinant() const { return glm::determinant(ToGlm(*this)); }

Matrix operator*(const Matrix& first, const Matrix& second) {
  // Each row of the product is a row of the first matrix transformed by the second, which is what
  // makes the first apply first.
  return std::apply([&](auto... rows) { return Matrix(CCVector4::Transform(rows, second)...); }, first.Rows());
}

bool Matrix::Decompose(CCVector3& scale, CCQuaternion& rotation, CCVector3& translation) const {
  const auto signed_length = [](CCVector4 row) {
    // An affine matrix has 0 at the end of its first three rows, so the product is 0 and the
    // length stays positive.
    return (row.X * row.Y * row.Z * row.W < 0 ? -1 : 1) * row.XYZ().Length();
  };
  const auto rows = Rows();
  translation = Translation();
  scale = {signed_length(rows[0]), signed_length(rows[1]), signed_length(rows[2])};
  // Scale and translation are already written at this point, so a caller that gets false still
  // receives both. Leaving here also avoids dividing by 0 below.
  if (scale.X == 0 || scale.Y == 0 || scale.Z == 0) {
    rotation = CCQuaternion::Identity;
    return false;
  }
  // Dividing out the scale leaves unit rows, which the conversion to a quaternion needs.
  rotation = Affine(Right() / scale.X, Up() / scale.Y, Backward() / scale.Z).Rotation();
  return true;
}

std::string Matrix::ToString() const {
  std::vector<std::string> texts;
  for (const CCVector4& row : Rows()) {
    const int number = static_cast<int>(texts.size()) + 1;
    // The outer braces are added separately because Format uses braces for its placeholders.
    texts.push_back("{" + Format("M{0}1:{1} M{0}2:{2} M{0}3:{3} M{0}4:{4}", number, row.X, row.Y, row.Z, row.W) + "}");
  }
  return Join(texts, " ");
}

std::string Matrix::DebugDisplayString() const {
  if (*this == Identity) return "Identity";
  std::vector<std::string> texts;
  for (const CCVector4& row : Rows()) texts.push_back("( " + row.DebugDisplayString() + " )");
  return Join(texts, "  \r\n");
}

// Returns a pointer to member so that the const and mutable accessors share one check. Row 1,
// column 2 gives index 6, which is M23. Only this combined index is checked, not the row and
// column.
float Matrix::* Matrix::Member(int64_t index) {
  if (index < 0 || index >= std::ssize(kComponents))
    throw OutOfRangeError(Format("A matrix has no element {0}", index));
  return kComponents[index];
}

}  // namespace RQAction
