#pragma once

#include "stage/camera/RQCameraController.h"

namespace RQFrame {

/// A focus that keeps the viewing direction: it slides to where the target is in the middle, holds, and slides back.
///
/// The way begins and ends at the camera's position although it is the parent that moves, so the camera is expected to
/// sit at its parent's origin.
class RQCamTargetFocusNoDir : public RQCameraFocusController {
 public:
  void StartCameraFocus(const RQCameraParams& camParams, Handle<Transform> target) override;
  void StartCameraFocus(Handle<Transform> target, float distance, float enterTime, float exitTime, float life);

  bool Activity() const override { return second_since_started_ <= enter_time_ + life_time_ + exit_time_; }

 protected:
  void OnFrame() override;

 private:
  void OnFocusStarted();

  float enter_time_ = 0.0f;
  float exit_time_ = 0.0f;
  Vector3 initial_position_;
  Vector3 target_position_;
};

}  // namespace RQFrame
