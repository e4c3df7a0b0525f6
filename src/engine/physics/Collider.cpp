/*
 * Turns a collider's own fields and its object's transform into a shape in the world, and that
 * shape into upright bounds. Enabling a collider adds it to PhysicsWorld and disabling removes it.
 * Scale is applied in WorldShape, rotation only afterwards.
 */
#include "engine/physics/Collider.h"

#include "base/reflection/Register.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Keeps sizes positive when an object is mirrored by a negative scale.
Vector3 Absolute(Vector3 vector) { return Vector3::Max(vector, -vector); }

}  // namespace

RQ_CLASS(Collider, Component)
    .Field("Center", &Collider::Center)
    .Field("Friction", &Collider::Friction)
    .Field("Bounciness", &Collider::Bounciness)
    .Property("Bounds", &Collider::GetBounds);
RQ_CLASS(BoxCollider, Collider).Field("Size", &BoxCollider::Size);
RQ_CLASS(SphereCollider, Collider).Field("Radius", &SphereCollider::Radius);

void Collider::OnEnabled() { PhysicsWorld::Add(*this); }

void Collider::OnDisabled() { PhysicsWorld::Remove(*this); }

Bounds Collider::GetBounds() const {
  const Shape shape = WorldShape();
  const Quaternion rotation = GetTransform()->Rotation();
  const Bounds upright{GetTransform()->Position() + rotation * shape.Offset, shape.HalfSize * 2.0f};
  // Turning a sphere about its centre changes nothing, so its box is already right.
  if (shape.Form == Shape::Kind::Sphere) return upright;
  // The scale is one because WorldShape has already applied the object's; passing it again would
  // count it twice.
  return Bounds{{}, upright.size}.Transformed(Matrix4x4::TRS(upright.center, rotation, Vector3::One()));
}

Collider::Shape BoxCollider::WorldShape() const {
  const Vector3 scale = GetTransform()->WorldScale();
  // A size of 2 at scale -3 gives a half size of 3, while the offset keeps its sign and moves to
  // the mirrored side.
  return {Shape::Kind::Box, Vector3::Scale(Center, scale), Absolute(Vector3::Scale(Size, scale)) * 0.5f};
}

Collider::Shape SphereCollider::WorldShape() const {
  const Vector3 scale = GetTransform()->WorldScale();
  const Vector3 radii = Absolute(scale * Radius);
  // Radius 0.5 at scale (1, -4, 2) gives 0.5, 2 and 1, so the sphere takes 2.
  return {Shape::Kind::Sphere, Vector3::Scale(Center, scale), Vector3::One() * std::max({radii.x, radii.y, radii.z})};
}

}  // namespace Engine
