/*
 * Carries a position from one camera's view into another's. `SetTarget` stores both objects and
 * their cameras; the late frame then takes the target's world point to the screen and from there
 * back into the world through the follower's camera.
 */
#include "widgets/space/FollowBehaviour.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace RQFrame {

RQ_CLASS_PRIVATE(FollowBehaviour, Component)
    .Field("_followTrsf", &FollowBehaviour::follower_)
    .Field("_followCamera", &FollowBehaviour::follower_camera_)
    .Field("_targetTrsf", &FollowBehaviour::target_)
    .Field("_targetCamera", &FollowBehaviour::target_camera_)
    .Field("_offset", &FollowBehaviour::offset_);

Handle<FollowBehaviour> FollowBehaviour::Get(Handle<SceneObject> object) {
  return SceneObjectExtension::GetOrAddComponent<FollowBehaviour>(object);
}

void FollowBehaviour::Remove(Handle<SceneObject> object) { Destroy(object->GetComponent<FollowBehaviour>()); }

Handle<Camera> FollowBehaviour::GetCameraByLayer(int layer) {
  for (const auto& camera : Camera::AllEnabled()) {
    if (camera->SeesLayer(layer)) return camera;
  }
  return nullptr;
}

void FollowBehaviour::SetTarget(Handle<Transform> target, Vector2 offset) {
  follower_ = GetTransform();
  follower_camera_ = GetCameraByLayer(GetSceneObject()->Layer());
  target_ = target;
  // A null target is accepted here, but the next `UpdateFollow` then ends the component.
  target_camera_ = target ? GetCameraByLayer(target->GetSceneObject()->Layer()) : nullptr;
  offset_ = offset;
}

void FollowBehaviour::UpdateFollow() {
  if (!follower_ || !follower_camera_ || !target_ || !target_camera_) {
    EngineLog::Error(
        "FollowBehaviour :: UpdateFollow :((_followTrsf == null) || (_followCamera == null) || "
        "(_targetTrsf == null) || (_targetCamera == null))");
    return Destroy(this);
  }
  const Vector2 on_screen = target_camera_->WorldToScreenPoint(target_->Position()).XY();
  // A screen point needs a depth to become a world point; the element's present distance from its
  // camera serves as that.
  const float depth = Vector3::Distance(follower_camera_->GetTransform()->Position(), follower_->Position());
  follower_->SetPosition(follower_camera_->ScreenToWorldPoint(Vector3::FromXY(on_screen, depth)));
  // Added after the world position is set, because the offset is in the parent's units. It does
  // not pile up, since the position is computed afresh each time. The depth from the projection is
  // not carried over.
  follower_->SetLocalPosition(Vector3::FromXY(follower_->LocalPosition().XY() + offset_));
}

}  // namespace RQFrame
