#include "stage/camera/RQCamTargetFocusNoDir.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"

namespace RQFrame {

RQ_CLASS(RQCamTargetFocusNoDir, RQCameraFocusController);

void RQCamTargetFocusNoDir::StartCameraFocus(const RQCameraParams& camParams, Handle<Transform> target) {
  SetEnabled(false);
  StartCameraFocus(target, camParams.distance, camParams.enterTime, camParams.exitTime, camParams.lifeTime);
}

void RQCamTargetFocusNoDir::StartCameraFocus(Handle<Transform> target, float distance, float enterTime, float exitTime,
                                             float life) {
  Aim(target, distance, life);
  enter_time_ = enterTime;
  exit_time_ = exitTime;
  OnFocusStarted();
}

void RQCamTargetFocusNoDir::OnFocusStarted() {
  SetEnabled(true);
  const auto camera = Cam()->GetTransform();
  initial_position_ = camera->Position();
  target_position_ = PlaceTowards(-camera->Forward());
}

void RQCamTargetFocusNoDir::OnFrame() {
  if (!Activity()) return;
  const float before = second_since_started_;
  const float now = second_since_started_ += Time::Delta();
  // One that a template brings and nobody starts has no way to follow.
  if (FocusTarget.IsNull()) return;

  const auto rig = GetTransform();
  if (!Activity()) {
    rig->SetPosition(initial_position_);
  } else if (before < enter_time_) {
    rig->SetPosition(Vector3::Lerp(initial_position_, target_position_, now / enter_time_));
  } else if (before >= enter_time_ + life_time_) {
    const float progress = InverseLerp(0, exit_time_, now - life_time_ - enter_time_);
    rig->SetPosition(Vector3::Lerp(target_position_, initial_position_, progress));
  }
}

}  // namespace RQFrame
