#pragma once

#include "engine/content/Asset.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

enum class ECameraCtrlType { ECam_Focus, ECam_FocusNoDir };

/// A focus move as an asset, in seconds, world units and degrees.
class RQCameraParams : public DataAsset {
 public:
  ECameraCtrlType camCtrl = ECameraCtrlType::ECam_Focus;
  float delay = 0.0f;
  /// How long the camera stays at the target.
  float lifeTime = 0.0f;
  float distance = 0.0f;

  // For `ECam_FocusNoDir`: the way there and the way back.
  float enterTime = 0.0f;
  float exitTime = 0.0f;

  // For `ECam_Focus`: pitch and yaw, from the target's own rotation.
  float xAngle = 0.0f;
  float yAngle = 0.0f;
};

}  // namespace RQFrame
