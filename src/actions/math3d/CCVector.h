/*
 * Defines two-, three- and four-component float vectors as plain values. Each type names its
 * fields in `kComponents`, through which the shared base does component-wise work, and adds only
 * what depends on its own size. The transforms that need a full matrix or quaternion type are
 * declared here and defined in the source file.
 */
#pragma once

#include "actions/math3d/VectorOperations.h"

// The action library's vectors. Unlike the engine's they are right-handed, with forward along -z, and they are rows:
// a point p becomes p * M. Most of their operations are in `VectorOperations`.

namespace RQAction {

// Declarations are enough, as these types appear only in signatures. Including the quaternion's
// header would be circular, because it includes this one.
struct CCQuaternion;
struct Matrix;
struct Point;

struct CCVector2 : VectorOperations<CCVector2> {
  float X = 0.0f;
  float Y = 0.0f;

  // The order here is the order of the components in arrays and text. A field left out would be
  // skipped by equality, hashing and arithmetic.
  static constexpr std::array kComponents{&CCVector2::X, &CCVector2::Y};
  // Only declared here, because the type is still incomplete; the values follow at the end of the
  // header.
  static const CCVector2 Zero, One, UnitX, UnitY;

  constexpr CCVector2() = default;
  constexpr CCVector2(float x, float y) : X(x), Y(y) {}
  // Explicit, so that a lone number does not silently turn into a vector.
  constexpr explicit CCVector2(float all) : CCVector2(all, all) {}

  using VectorOperations::Transform;
  using VectorOperations::TransformNormal;
  // Declaring `Transform` here would hide the base's overloads without the using lines above.
  static CCVector2 Transform(CCVector2 position, const Matrix& matrix);
  // Rotates in space with z = 0 and then drops z, so a turn about x or y shortens the result.
  static CCVector2 Transform(CCVector2 value, const CCQuaternion& rotation);
  /// Leaves out the translation.
  static CCVector2 TransformNormal(CCVector2 normal, const Matrix& matrix);

  /// Truncates.
  Point ToPoint() const;
};

struct CCVector3 : VectorOperations<CCVector3> {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;

  static constexpr std::array kComponents{&CCVector3::X, &CCVector3::Y, &CCVector3::Z};
  static const CCVector3 Zero, One, UnitX, UnitY, UnitZ, Up, Down, Right, Left, Forward, Backward;

  constexpr CCVector3() = default;
  constexpr CCVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
  constexpr CCVector3(CCVector2 xy, float z) : CCVector3(xy.X, xy.Y, z) {}
  constexpr explicit CCVector3(float all) : CCVector3(all, all, all) {}

  // Right-handed: `UnitX` with `UnitY` gives `UnitZ`. Swapping the arguments flips the sign.
  static constexpr CCVector3 Cross(CCVector3 a, CCVector3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
  }

  using VectorOperations::Transform;
  using VectorOperations::TransformNormal;
  /// Does not divide by w.
  static CCVector3 Transform(CCVector3 position, const Matrix& matrix);
  // The rotation should have length 1; the formula does not normalise it.
  static CCVector3 Transform(CCVector3 value, const CCQuaternion& rotation);
  /// Leaves out the translation.
  static CCVector3 TransformNormal(CCVector3 normal, const Matrix& matrix);

  constexpr CCVector2 XY() const { return {X, Y}; }
  // The tuple copies all three values before any is assigned, so an output may even refer to a
  // field of this vector.
  constexpr void Unpack(float& x, float& y, float& z) const { std::tie(x, y, z) = std::tuple(X, Y, Z); }
};

struct CCVector4 : VectorOperations<CCVector4> {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;
  float W = 0.0f;

  static constexpr std::array kComponents{&CCVector4::X, &CCVector4::Y, &CCVector4::Z, &CCVector4::W};
  static const CCVector4 Zero, One, UnitX, UnitY, UnitZ, UnitW;

  constexpr CCVector4() = default;
  constexpr CCVector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
  constexpr CCVector4(CCVector2 xy, float z, float w) : CCVector4(xy.X, xy.Y, z, w) {}
  constexpr CCVector4(CCVector3 xyz, float w) : CCVector4(xyz.X, xyz.Y, xyz.Z, w) {}
  constexpr explicit CCVector4(float all) : CCVector4(all, all, all, all) {}

  using VectorOperations::Transform;
  // The translation row is weighted by W, so a vector with W = 0 is not moved by it.
  static CCVector4 Transform(CCVector4 value, const Matrix& matrix);
  /// Turns x, y and z, and keeps w.
  static CCVector4 Transform(CCVector4 value, const CCQuaternion& rotation);
  /// A shorter vector is taken as a position: z = 0 and w = 1.
  static CCVector4 Transform(CCVector3 position, const auto& by) { return Transform(CCVector4(position, 1), by); }
  // `by` may be a matrix or a quaternion; the call picks the matching four-component overload.
  static CCVector4 Transform(CCVector2 position, const auto& by) { return Transform(CCVector4(position, 0, 1), by); }

  constexpr CCVector3 XYZ() const { return {X, Y, Z}; }
};

inline constexpr CCVector2 CCVector2::Zero{}, CCVector2::One{1}, CCVector2::UnitX{1, 0}, CCVector2::UnitY{0, 1};

inline constexpr CCVector3 CCVector3::Zero{}, CCVector3::One{1};
inline constexpr CCVector3 CCVector3::UnitX{1, 0, 0}, CCVector3::UnitY{0, 1, 0}, CCVector3::UnitZ{0, 0, 1};
// These agree with the matrix rows of the same names, which `TransformNormal` multiplies by X, Y
// and Z.
inline constexpr CCVector3 CCVector3::Right{1, 0, 0}, CCVector3::Up{0, 1, 0}, CCVector3::Backward{0, 0, 1};
inline constexpr CCVector3 CCVector3::Left{-1, 0, 0}, CCVector3::Down{0, -1, 0}, CCVector3::Forward{0, 0, -1};

inline constexpr CCVector4 CCVector4::Zero{}, CCVector4::One{1};
inline constexpr CCVector4 CCVector4::UnitX{1, 0, 0, 0}, CCVector4::UnitY{0, 1, 0, 0};
inline constexpr CCVector4 CCVector4::UnitZ{0, 0, 1, 0}, CCVector4::UnitW{0, 0, 0, 1};

}  // namespace RQAction
