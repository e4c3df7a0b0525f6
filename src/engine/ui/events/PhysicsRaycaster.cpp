/*
 * Casts a ray from the camera through the pointer and appends a result for each collider hit,
 * numbered by its place in the shared list. It keeps the base's null depth scope, so its hits are
 * never ordered by `Depth`.
 */
#include "engine/ui/events/PhysicsRaycaster.h"

#include "base/reflection/Register.h"
#include "engine/physics/Physics.h"

namespace Engine {

RQ_CLASS(PhysicsRaycaster, Raycaster).Field("EventMask", &PhysicsRaycaster::EventMask);

void PhysicsRaycaster::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
  const auto camera = EventCamera();
  if (!camera || !camera->PixelRect().Contains(event.Position)) return;

  const Ray ray = camera->ScreenPointToRay(event.Position);
  // A slanted ray needs more length to cover the same depth: for a range of 100 and a cosine of
  // 0.8, the reach is 125.
  const float reach = (camera->FarClip - camera->NearClip) / Vector3::Dot(ray.direction, GetTransform()->Forward());
  for (const RayHit& hit : Physics::RaycastAll(ray, reach, camera->CullingMask & EventMask)) {
    results.push_back({.Target = hit.HitCollider->GetSceneObject(),
                       .Source = this,
                       .Distance = hit.Distance,
                       .Index = static_cast<int>(results.size()),
                       .WorldPosition = hit.Point,
                       .WorldNormal = hit.Normal,
                       .ScreenPosition = event.Position});
  }
}

}  // namespace Engine
