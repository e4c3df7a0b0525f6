/*
 * Makes the scene camera orthographic when a controller is created, and holds the steps that timed
 * focus moves share. A subclass has to call Aim first, which stores the target, distance and life
 * and zeroes the clock, since PlaceTowards reads the target and distance from there.
 */
#include "stage/camera/RQCameraController.h"

#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

constexpr Vector3 kTargetOffset{0, 1, 0};

}  // namespace

RQ_CLASS(RQCameraController, RQBehaviour)
    .Field("cameraCtrlParams", &RQCameraController::cameraCtrlParams)
    .Property("Cam", &RQCameraController::Cam)
    .Property("Activity", &RQCameraController::Activity);

RQ_CLASS(RQCameraFocusController, RQCameraController)
    .Field("FocusTransform", &RQCameraFocusController::FocusTransform)
    .Field("FocusTarget", &RQCameraFocusController::FocusTarget)
    .Transient();

void RQCameraController::OnCreated() {
  RQBehaviour::OnCreated();
  cam_ = GetComponentInChildren<Camera>();
  if (!cam_) return;
  cam_->Orthographic = true;
  cam_->OrthographicSize = 1.0f;
}

void RQCameraFocusController::OnStarted() {
  RQCameraController::OnStarted();
  // Both are needed: the asset is dereferenced here, and a null target is refused with an
  // exception.
  if (FocusTransform && IsAlive(cameraCtrlParams)) StartCameraFocus(*cameraCtrlParams, FocusTransform);
}

void RQCameraFocusController::Aim(Handle<Transform> target, float distance, float life) {
  // Tested before any field changes, so a refused target leaves the earlier target, distance and
  // clock as they were.
  if (!target) throw ArgumentNullError("target");
  FocusTarget = target;
  distance_target_ = distance;
  life_time_ = life;
  second_since_started_ = 0.0f;
}

Vector3 RQCameraFocusController::PlaceTowards(Vector3 direction) const {
  // A target at (2, 0, 3), a direction of (0, 0, 1) and a distance of 5 give (2, 1, 8).
  return FocusTarget->Position() + kTargetOffset + direction * distance_target_;
}

}  // namespace RQFrame
