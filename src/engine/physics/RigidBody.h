#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

/// Lets physics move an object by the colliders on it; without one, nothing happens. A body that has all but stopped
/// falls asleep, and then keeps its pose exactly until it is pushed, hit or moved. Main thread only.
class RigidBody final : public Component {
 public:
  float Mass = 1.0f;
  /// In the world's axes, per second; the angular one in radians.
  Vector3 Velocity;
  Vector3 AngularVelocity;
  /// The part of its speed, from 0 to 1, that the body loses in a second.
  float Damping = 0.0f;
  float AngularDamping = 0.05f;

  /// Pushes the body's centre during the next physics step.
  void AddForce(Vector3 force) { force_ += force; }
  bool IsSleeping() const { return is_sleeping_; }

 private:
  friend class PhysicsActor;

  Vector3 force_;
  bool is_sleeping_ = false;
};

}  // namespace Engine
