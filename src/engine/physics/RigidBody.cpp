/*
 * Registers the rigid body's fields for reflection by name; the sleeping state has only a getter
 * and so cannot be set there.
 */
#include "engine/physics/RigidBody.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(RigidBody, Component)
    .Field("Mass", &RigidBody::Mass)
    .Field("Velocity", &RigidBody::Velocity)
    .Field("AngularVelocity", &RigidBody::AngularVelocity)
    .Field("Damping", &RigidBody::Damping)
    .Field("AngularDamping", &RigidBody::AngularDamping)
    .Property("IsSleeping", &RigidBody::IsSleeping);

}  // namespace Engine
