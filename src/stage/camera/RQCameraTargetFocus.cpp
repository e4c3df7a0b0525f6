/*
 * Moves the camera's parent to a place before the target in one step, and puts it back when the
 * life is over. Starting a focus notes the parent's position and rotation and raises activity_;
 * OnFrame counts the seconds and restores both. The place is worked out once, so the camera does
 * not follow a target that moves.
 */
#include "stage/camera/RQCameraTargetFocus.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"

namespace RQFrame {

RQ_CLASS(RQCameraTargetFocus, RQCameraFocusController);

void RQCameraTargetFocus::StartCameraFocus(const RQCameraParams& camParams, Handle<Transform> target) {
  SetEnabled(false);
  StartCameraFocus(target, camParams.distance, camParams.xAngle, camParams.yAngle, camParams.lifeTime);
}

void RQCameraTargetFocus::StartCameraFocus(Handle<Transform> target, float distance, float xAngle, float yAngle,
                                           float life) {
  Aim(target, distance, life);
  OnFocusStarted(Quaternion::Euler(xAngle, yAngle, 0));
}

void RQCameraTargetFocus::OnFocusStarted(Quaternion turn) {
  activity_ = true;
  SetEnabled(true);
  const auto rig = GetTransform();
  initial_position_ = rig->Position();
  initial_rotation_ = rig->Rotation();

  // With both angles 0 this is the target's own forward direction. The camera is placed along it
  // and looks back the opposite way, hence the minus below.
  const Vector3 outwards = FocusTarget->Rotation() * turn * Vector3::Forward();
  rig->SetRotation(Quaternion::LookRotation(-outwards));
  rig->SetPosition(PlaceTowards(outwards));
}

void RQCameraTargetFocus::OnFrame() {
  if (!activity_) return;
  second_since_started_ += Time::Delta();
  if (second_since_started_ <= life_time_) return;
  activity_ = false;
  GetTransform()->SetPosition(initial_position_);
  GetTransform()->SetRotation(initial_rotation_);
}

}  // namespace RQFrame
