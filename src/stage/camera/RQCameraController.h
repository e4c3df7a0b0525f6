#pragma once

#include "engine/graphics/drawing/Camera.h"
#include "foundation/scene/RQBehaviour.h"
#include "stage/camera/RQCameraParams.h"

namespace RQFrame {

/// Sits on the scene camera's parent, which its subclasses move. This class leaves the camera at rest. Creating any
/// controller makes the camera orthographic, with size 1.
class RQCameraController : public RQBehaviour {
 public:
  std::shared_ptr<RQCameraParams> cameraCtrlParams;

  Handle<Camera> Cam() const { return cam_; }
  /// While this holds, the camera service leaves the controller in charge.
  virtual bool Activity() const { return true; }

 protected:
  void OnCreated() override;

 private:
  Handle<Camera> cam_;
};

/// The base of controllers that visit a target for a while.
class RQCameraFocusController : public RQCameraController {
 public:
  /// With `cameraCtrlParams`, a target that the controller visits by itself before its first frame.
  Handle<Transform> FocusTransform;
  Handle<Transform> FocusTarget;

  /// A null or destroyed target is an `ArgumentNullError`, here and in the subclasses' forms.
  virtual void StartCameraFocus(const RQCameraParams& camParams, Handle<Transform> target) = 0;

 protected:
  void OnStarted() override;

  /// Notes what every focus has, and starts the clock.
  void Aim(Handle<Transform> target, float distance, float life);
  /// The place at the focus's distance from a point a little above the target.
  Vector3 PlaceTowards(Vector3 direction) const;

  float life_time_ = 0.0f;
  float second_since_started_ = 0.0f;

 private:
  float distance_target_ = 0.0f;
};

}  // namespace RQFrame
