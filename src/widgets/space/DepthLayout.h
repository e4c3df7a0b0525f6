#pragma once

#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

/// Spaces its object's children in depth by their order, in every frame, so that 3D content overlaps as UI does.
class DepthLayout : public RQBehaviour {
 public:
  /// From one child's local z to the next one's; below 0 is towards the camera.
  float distance = -10.0f;

 protected:
  void OnFrame() override;
};

}  // namespace RQFrame
