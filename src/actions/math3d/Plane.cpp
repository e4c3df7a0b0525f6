/*
 * Builds planes from points, normalizes them and transforms them, keeping D in step with the
 * normal.
 */
#include "actions/math3d/Plane.h"

#include "actions/math3d/Matrix.h"
#include "base/text/NumberText.h"

namespace RQAction {

Plane::Plane(CCVector3 a, CCVector3 b, CCVector3 c) : Normal(CCVector3::Normalize(CCVector3::Cross(b - a, c - a))) {
  // Chosen so that the first point satisfies the plane's equation.
  D = -DotNormal(a);
}

Plane Plane::Normalize(Plane plane) {
  const CCVector3 unit = CCVector3::Normalize(plane.Normal);
  // D shrinks by the same factor as the normal: a normal of length 2 with D = 6 gives D = 3.
  return {unit, plane.D * (unit.Length() / plane.Normal.Length())};
}

Plane Plane::Transform(Plane plane, const Matrix& matrix) {
  // The inverse transpose keeps transformed points on the transformed plane even under uneven
  // scaling, so the matrix must have an inverse.
  return Plane(CCVector4::Transform(CCVector4(plane.Normal, plane.D), Matrix::Transpose(Matrix::Invert(matrix))));
}

Plane Plane::Transform(Plane plane, const CCQuaternion& rotation) {
  // Turning about the origin leaves the plane's distance from it unchanged.
  return {CCVector3::Transform(plane.Normal, rotation), plane.D};
}

std::string Plane::ToString() const { return "{Normal:" + Normal.ToString() + " D:" + NumberText(D) + "}"; }

}  // namespace RQAction
