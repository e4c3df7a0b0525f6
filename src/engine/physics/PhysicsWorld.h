#pragma once

#include "engine/physics/Physics.h"

namespace Engine {

/// The simulation behind `Physics`, `Collider` and `RigidBody`, and the only place that knows the physics library. It
/// costs nothing until the first collider is enabled.
struct PhysicsWorld {
  static void Add(Collider& collider);
  static void Remove(Collider& collider);
  /// The enabled colliders, oldest first.
  static const std::vector<Handle<Collider>>& Colliders();

  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);

  /// The ray's direction is of length 1.
  static std::optional<RayHit> Raycast(Collider& collider, Ray ray);
};

}  // namespace Engine
