#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

struct RayHit {
  Handle<Collider> HitCollider;
  Vector3 Point;
  Vector3 Normal;
  float Distance = 0.0f;
};

/// Gravity, and rays against the enabled colliders as they stand at the call. Main thread only.
struct Physics {
  static constexpr int kAllLayers = ~0;
  static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

  /// (0, -9.81, 0) at first.
  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);

  /// The nearest hit. Bit n of the mask stands for layer n. A ray does not hit a collider that it starts in.
  static std::optional<RayHit> Raycast(Ray ray, float max_distance = kAnyDistance, int layer_mask = kAllLayers);
  /// One hit for each collider on the way, nearest first.
  static std::vector<RayHit> RaycastAll(Ray ray, float max_distance = kAnyDistance, int layer_mask = kAllLayers);
};

}  // namespace Engine
