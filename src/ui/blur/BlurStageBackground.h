#pragma once

#include "ui/blur/SnapshotBlur.h"

namespace RQFrame {

/// Shows a blurred snapshot of one camera on the raw image of its object. Its template gives the shader and the size.
class BlurStageBackground : public SnapshotBlur {
 public:
  /// The camera that was blurred last.
  Handle<Camera> targetCameraObj;

  void Blur(Handle<Camera> camera);
};

}  // namespace RQFrame
