#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// A solid shape that rays hit and bodies collide with, while it is enabled. It stands still unless its object also has
/// a `RigidBody`. Main thread only.
class Collider : public Component {
 public:
  /// A shape at its size in the world, turned as its object is.
  struct Shape {
    enum class Kind { Box, Sphere };

    Kind Form = Kind::Box;
    /// From the object's position, along the object's axes.
    Vector3 Offset;
    /// All three are the radius for a sphere.
    Vector3 HalfSize;

    bool operator==(const Shape&) const = default;
  };

  /// In the object's own space.
  Vector3 Center;
  float Friction = 0.6f;
  /// From 0 to 1. Two colliders bounce by the product of theirs.
  float Bounciness = 0.0f;

  virtual Shape WorldShape() const = 0;
  /// The upright box around the shape, in the world.
  Bounds GetBounds() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

class BoxCollider final : public Collider {
 public:
  Vector3 Size = Vector3::One();

  Shape WorldShape() const override;
};

class SphereCollider final : public Collider {
 public:
  /// Grows with the largest of the object's scales.
  float Radius = 0.5f;

  Shape WorldShape() const override;
};

/// For components that want to hear when their object begins to touch another, after the physics step.
class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter(Handle<SceneObject> other) = 0;
};

}  // namespace Engine
