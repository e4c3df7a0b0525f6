/*
 * Works out a box's corners, growth, overlap and ray hits from its minimum and maximum, which are
 * derived from `center` and `size`. A point is handled as a box of size zero, so both kinds of
 * growth share one path.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

#include "engine/math/Matrix4x4.h"

namespace Engine {

std::array<Vector3, 8> Bounds::Corners() const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  std::array<Vector3, 8> corners;
  for (unsigned i = 0; i < corners.size(); ++i) {
    // Bits 0, 1 and 2 of the index choose the maximum on x, y and z: 5 gives max.x, min.y, max.z.
    corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
  }
  return corners;
}

void Bounds::Encapsulate(Vector3 point) { Encapsulate(Bounds{point, {}}); }

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
  Bounds result{matrix.MultiplyPoint(center), {}};
  for (const Vector3 corner : Corners()) result.Encapsulate(matrix.MultiplyPoint(corner));
  return result;
}

bool Bounds::Intersects(const Bounds& other) const {
  const auto overlap = [&](int axis) { return Min()[axis] <= other.Max()[axis] && Max()[axis] >= other.Min()[axis]; };
  return overlap(0) && overlap(1) && overlap(2);
}

std::optional<float> Bounds::Raycast(Ray ray) const {
  // Narrows the stretch of the ray that lies between the faces on each axis in turn. From x = -3
  // along +x, a box from -1 to 1 is entered at 2 and left at 4. Starting at 0 rejects a box behind
  // the ray.
  float enter = 0.0f;
  float leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float to_min = Min()[axis] - ray.origin[axis];
    const float to_max = Max()[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    // Parallel to these faces: a division would give infinity or NaN, so the origin alone decides.
    if (speed == 0.0f) {
      if (to_min > 0.0f || to_max < 0.0f) return std::nullopt;
      continue;
    }
    enter = std::max(enter, std::min(to_min / speed, to_max / speed));
    leave = std::min(leave, std::max(to_min / speed, to_max / speed));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::string Bounds::ToString() const { return "Center: " + center.ToString() + ", Size: " + size.ToString(); }

}  // namespace Engine
