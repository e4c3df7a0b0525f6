#pragma once

#include <optional>

#include "engine/math/Ray.h"

namespace Engine {

/// The points p with Dot(normal, p) + distance = 0. `normal` has length 1.
struct Plane {
  Vector3 normal = Vector3::Up();
  float distance = 0.0f;

  static Plane Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = normal.Normalized();
    return {unit, -Vector3::Dot(unit, point)};
  }

  /// Positive on the side that the normal points to.
  constexpr float DistanceTo(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }

  /// How far along the ray it meets the plane; nothing when it runs parallel or points away.
  constexpr std::optional<float> Raycast(Ray ray) const {
    const float approach = Vector3::Dot(normal, ray.direction);
    if (approach == 0.0f) return std::nullopt;
    const float along = -DistanceTo(ray.origin) / approach;
    return along >= 0.0f ? std::optional(along) : std::nullopt;
  }

  constexpr bool operator==(const Plane&) const = default;
};

}  // namespace Engine
