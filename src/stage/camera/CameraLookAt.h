#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Keeps its object facing a target, from a fixed angle and distance. Templates set "_distance", and the yaw "_angleY"
/// and the pitch "_angleX" in degrees.
class CameraLookAt : public Component {
 public:
  Handle<Transform> LookAt;

 protected:
  void OnFrame() override;

 private:
  static const Registration registration_;

  float distance_ = 0.0f;
  float angle_y_ = 0.0f;
  float angle_x_ = 0.0f;
};

}  // namespace RQFrame
