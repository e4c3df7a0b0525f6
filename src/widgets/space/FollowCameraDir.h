#pragma once

#include "engine/graphics/drawing/Camera.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Keeps its object turned as a camera is, so that something flat always faces the viewer.
class FollowCameraDir : public Component {
 public:
  /// While it is empty, the main camera is taken, as soon as there is one.
  Handle<Camera> CameraTrack;

 protected:
  void OnLateFrame() override;
};

}  // namespace RQFrame
