#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

/// A half line. Distances along it are true lengths when `direction` has length 1.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();

  static Ray Through(Vector3 origin, Vector3 point) { return {origin, (point - origin).Normalized()}; }

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  constexpr bool operator==(const Ray&) const = default;
};

}  // namespace Engine
