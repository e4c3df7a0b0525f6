#pragma once

#include "stage/camera/RQCameraController.h"

namespace RQFrame {

/// A focus that jumps to a place before the target's face, turned by two angles, looks at it, and jumps back.
class RQCameraTargetFocus : public RQCameraFocusController {
 public:
  void StartCameraFocus(const RQCameraParams& camParams, Handle<Transform> target) override;
  void StartCameraFocus(Handle<Transform> target, float distance, float xAngle, float yAngle, float life);

  bool Activity() const override { return activity_; }

 protected:
  void OnFrame() override;

 private:
  void OnFocusStarted(Quaternion turn);

  Vector3 initial_position_;
  Quaternion initial_rotation_;
  bool activity_ = false;
};

}  // namespace RQFrame
