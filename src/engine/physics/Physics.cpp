/*
 * Answers ray queries over the colliders in PhysicsWorld and passes gravity through to it. Raycast
 * is the first entry of RaycastAll, so both agree on filtering and order.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Vector3 Physics::Gravity() { return PhysicsWorld::Gravity(); }

void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::SetGravity(gravity); }

std::optional<RayHit> Physics::Raycast(Ray ray, float max_distance, int layer_mask) {
  const std::vector<RayHit> hits = RaycastAll(ray, max_distance, layer_mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(Ray ray, float max_distance, int layer_mask) {
  // With length 1, hit distances and `max_distance` are in the same world units.
  ray.direction = ray.direction.Normalized();
  std::vector<RayHit> hits;
  for (const Handle<Collider>& collider : PhysicsWorld::Colliders()) {
    // Bit n of the mask admits layer n: a mask of 8 admits only layer 3.
    if ((static_cast<uint32_t>(layer_mask) >> collider->GetSceneObject()->Layer() & 1U) == 0) continue;
    const auto hit = PhysicsWorld::Raycast(*collider, ray);
    if (hit && hit->Distance <= max_distance) hits.push_back(*hit);
  }
  // Hits at equal distances keep the order of Colliders().
  std::ranges::stable_sort(hits, {}, &RayHit::Distance);
  return hits;
}

}  // namespace Engine
