/*
 * Couples a cached set of 2D and 3D placement values with the scene object they describe. Binding
 * fills the cache in one go; after that a setter stores its value first and then calls the
 * matching virtual Notify method, which alone touches the engine. A subclass can therefore
 * redirect the writes and still keep the cached values. Alpha and tint have no cached value, so
 * they exist as Notify calls only.
 */
#include "actions/nodes/TargetObject.h"

#include "engine/scene/Scene.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"

namespace RQAction {

void TargetObject::CombineSceneObject(Handle<SceneObject> object) {
  scene_object_ = object;
  transform_ = object ? object->GetTransform() : nullptr;
  // This reads the state in the hierarchy, while `NotifyVisible` works on the object's own flag:
  // an active object under an inactive parent starts out as not visible.
  visible_ = !object || object->ActiveInHierarchy();
  position_3d_ = object ? transform_->LocalPosition() : Vector3::Zero();
  rotation_ = object ? transform_->LocalEulerAngles() : Vector3::Zero();
  scale_3d_ = object ? transform_->LocalScale() : Vector3::One();
  position_ = position_3d_;
  scale_ = scale_3d_.XY();
}

void TargetObject::Prefetch() const { transform_.Prefetch(&Transform::PrefetchPlacement); }

void TargetObject::SetPosition(CCPoint position) {
  position_ = position;
  NotifyPosition(position.X, position.Y);
}

void TargetObject::GetPosition(float& x, float& y) const {
  x = position_.X;
  y = position_.Y;
}

void TargetObject::SetPosition3D(Vector3 position) {
  position_3d_ = position;
  NotifyPosition3D(position.x, position.y, position.z);
}

void TargetObject::SetVisible(bool visible) {
  visible_ = visible;
  NotifyVisible(visible);
}

void TargetObject::NotifyPosition(float x, float y) {
  // The z comes from the live transform and not from `position_3d_`, which may be stale. With the
  // object at (1, 2, 5), a call with 3 and 4 writes (3, 4, 5).
  if (Transform* live = transform_.Get()) live->SetLocalPosition({x, y, live->LocalPosition().z});
}

void TargetObject::NotifyPosition3D(float x, float y, float z) {
  if (Transform* live = transform_.Get()) live->SetLocalPosition({x, y, z});
}

void TargetObject::NotifyScale(float x, float y) {
  if (Transform* live = transform_.Get()) live->SetLocalScale({x, y, live->LocalScale().z});
}

void TargetObject::NotifyScale3D(float x, float y, float z) {
  if (Transform* live = transform_.Get()) live->SetLocalScale({x, y, z});
}

void TargetObject::NotifyRotation(float x, float y, float z) {
  if (Transform* live = transform_.Get()) live->SetLocalEulerAngles({x, y, z});
}

void TargetObject::NotifyAlpha(float alpha) {
  if (!scene_object_) return;
  auto group = scene_object_->GetComponent<CanvasGroup>();
  if (!group) group = scene_object_->AddComponent<CanvasGroup>();
  // Tested again because the add may have yielded no group; the alpha is then dropped.
  if (group) group->SetAlpha(alpha);
}

void TargetObject::NotifyVisible(bool visible) {
  // Compared with the object's own flag and not with `visible_`, which the setter has already
  // overwritten by now.
  if (scene_object_ && scene_object_->ActiveSelf() != visible) scene_object_->SetActive(visible);
}

void TargetObject::NotifyTint(uint8_t r, uint8_t g, uint8_t b) {
  if (!scene_object_) return;
  const Color tint = Color32{r, g, b}.ToColor();
  for (const auto& renderer : scene_object_->GetComponentsInChildren<CanvasRenderer>()) renderer->SetColor(tint);
}

void TargetObject::Rotate(Vector3 degrees) {
  // The single-axis setters build on these stored angles. With (10, 20, 30) stored,
  // `SetRotationX(50)` writes (50, 20, 30), even if something else has turned the object since.
  rotation_ = degrees;
  NotifyRotation(degrees.x, degrees.y, degrees.z);
}

void TargetObject::Rescale(Vector2 scale) {
  scale_ = scale;
  NotifyScale(scale.x, scale.y);
}

void TargetObject::Rescale3D(Vector3 scale) {
  scale_3d_ = scale;
  NotifyScale3D(scale.x, scale.y, scale.z);
}

void TargetObject::Skew(Vector2 skew) {
  skew_ = skew;
  NotifySkew(skew.x, skew.y);
}

}  // namespace RQAction
