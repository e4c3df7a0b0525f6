#pragma once

#include "actions/math3d/CCVector.h"

namespace RQAction {

/// The points p with Dot(Normal, p) + D = 0.
struct Plane {
  float D = 0.0f;
  CCVector3 Normal;

  constexpr Plane() = default;
  constexpr Plane(CCVector3 normal, float d) : D(d), Normal(normal) {}
  constexpr Plane(float a, float b, float c, float d) : Plane({a, b, c}, d) {}
  constexpr explicit Plane(CCVector4 value) : Plane(value.XYZ(), value.W) {}
  /// Through three points, facing the side from which they run anticlockwise.
  Plane(CCVector3 a, CCVector3 b, CCVector3 c);

  static Plane Normalize(Plane plane);
  static Plane Transform(Plane plane, const Matrix& matrix);
  static Plane Transform(Plane plane, const CCQuaternion& rotation);

  constexpr float Dot(CCVector4 value) const { return DotNormal(value.XYZ()) + D * value.W; }
  constexpr float DotCoordinate(CCVector3 value) const { return DotNormal(value) + D; }
  constexpr float DotNormal(CCVector3 value) const { return CCVector3::Dot(Normal, value); }
  void Normalize() { *this = Normalize(*this); }

  constexpr bool operator==(const Plane&) const = default;
  constexpr bool Equals(Plane other) const { return *this == other; }
  constexpr int GetHashCode() const { return CCVector4(Normal, D).GetHashCode(); }
  std::string ToString() const;
};

/// Where a point lies with respect to a plane.
struct PlaneHelper {
  /// Positive on the side that the normal points to.
  static constexpr float ClassifyPoint(CCVector3 point, Plane plane) { return plane.DotCoordinate(point); }
  static float PerpendicularDistance(CCVector3 point, Plane plane) {
    return std::abs(ClassifyPoint(point, plane)) / plane.Normal.Length();
  }
};

}  // namespace RQAction
