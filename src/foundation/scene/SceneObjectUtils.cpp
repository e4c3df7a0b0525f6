#include "foundation/scene/SceneObjectUtils.h"

#include "base/reflection/Type.h"
#include "engine/EngineLog.h"
#include "engine/graphics/drawing/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/ui/canvas/RectUtility.h"
#include "foundation/scene/DestroyListener.h"

namespace RQFrame {

Handle<SceneObject> SceneObjectUtils::GetSceneObject(Handle<EngineObject> object) {
  if (object->IsA(ClassOf<SceneObject>())) return object.As<SceneObject>();
  if (object->IsA(ClassOf<Component>())) return object.As<Component>()->GetSceneObject();
  throw InvalidCastError(object->ToString() + " is neither a scene object nor a component");
}

Handle<Transform> SceneObjectUtils::FindChildByName(Handle<Transform> transform, std::string_view name) {
  if (const auto direct = transform->Find(name)) return direct;
  for (const auto& child : transform->ChildObjects()) {
    if (const auto deeper = FindChildByName(child->GetTransform(), name)) return deeper;
  }
  return nullptr;
}

Handle<SceneObject> SceneObjectUtils::FindChildByName(Handle<SceneObject> object, std::string_view name) {
  const auto found = FindChildByName(object->GetTransform(), name);
  return found ? found->GetSceneObject() : nullptr;
}

Handle<EngineObject> SceneObjectUtils::FindChildObject(Handle<EngineObject> object, std::string_view name,
                                                       const Type* type) {
  if (!object) {
    EngineLog::Warning("current game object is nil");
    return nullptr;
  }
  const Handle<SceneObject> found = FindChildByName(GetSceneObject(object), name);
  if (!found || !type || *type == ClassOf<SceneObject>()) return found;
  return found->GetComponent(*type);
}

void SceneObjectUtils::SetLayerWithChildren(Handle<SceneObject> object, int layer) {
  object->SetLayer(layer);
  for (const auto& child : object->GetTransform()->ChildObjects()) SetLayerWithChildren(child, layer);
}

void SceneObjectUtils::TrimChildObject(Handle<Transform> transform) {
  if (!transform) return;
  for (const auto& child : transform->Children()) Destroy(child->GetSceneObject());
}

Handle<DestroyListener> SceneObjectUtils::getDestroyListener(Handle<SceneObject> object, bool addIfNotExist) {
  const auto listener = object->GetComponent<DestroyListener>();
  return listener || !addIfNotExist ? listener : object->AddComponent<DestroyListener>();
}

void SceneObjectUtils::ResetTransform(Handle<Transform> transform) {
  transform->SetLocalPosition({});
  transform->SetLocalRotation({});
  transform->SetLocalScale(Vector3::One());
}

void SceneObjectUtils::CopyTransform(Handle<Transform> target, Handle<Transform> source) {
  target->SetLocalPosition(source->LocalPosition());
  target->SetLocalRotation(source->LocalRotation());
  target->SetLocalScale(source->LocalScale());
}

void SceneObjectUtils::FillRectLayout(Handle<RectTransform> transform) {
  transform->SetAnchorMin({});
  transform->SetAnchorMax(Vector2::One());
  transform->SetOffsets({}, {});
}

Vector3 SceneObjectUtils::convertCamera(Handle<Camera> perspective, Handle<Camera> orthographic,
                                        Handle<Transform> source, Vector3 local) {
  const Vector3 world = source->TransformPoint(local);
  const Vector3 viewport = orthographic->WorldToViewportPoint(world);
  const float distance = Vector3::Distance(world, perspective->GetTransform()->Position());
  return perspective->ViewportToWorldPoint({viewport.x, viewport.y, distance});
}

void SceneObjectUtils::MeasureSimulatTransform(Handle<Camera> lookCamera, Handle<Camera> simulationCamera,
                                               Handle<Transform> simulated, Handle<Transform> measure) {
  constexpr float kStep = 0.0001f;
  const auto seen = [&](Vector3 local) { return convertCamera(lookCamera, simulationCamera, simulated, local); };
  const Vector3 origin = seen({});
  const Vector3 right = seen({kStep, 0, 0});
  const Vector3 up = seen({0, kStep, 0});
  const Vector3 forward = seen({0, 0, kStep});

  const auto stretch = [&](Vector3 point) { return Vector3::Distance(point, origin) / kStep; };
  measure->SetPosition(origin);
  measure->LookAt(forward, up - origin);
  measure->SetLocalScale({stretch(right), stretch(up), stretch(forward)});
}

ValueList SceneObjectUtils::ScreenPointToLocalPointInRectangle(Handle<RectTransform> transform, Vector2 screenPoint,
                                                               Handle<Camera> camera) {
  const auto local = RectUtility::ScreenPointToLocalPoint(*transform, screenPoint, camera);
  return {local.has_value(), local.value_or(Vector2())};
}

Handle<SceneObject> SceneObjectUtils::PhysicsRaycast(Ray ray, float maxDistance, int layerMask) {
  const auto hit = Physics::Raycast(ray, maxDistance, layerMask);
  return hit ? hit->HitCollider->GetSceneObject() : nullptr;
}

}  // namespace RQFrame
