#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Tells a landscape UI, designed for 1334 by 750, how much narrower it must become on a screen below 1.6:1. A portrait
/// screen is an error line. Main thread only.
class RQScreenUIScaler : public Component {
 public:
  /// The factor for the UI's width. It is 0 until this component's creation, or `NeedScale`, has found a narrow screen.
  static inline float widthRatio = 0.0f;

  /// Whether the screen is narrow, once a portrait one has been turned on its side.
  static bool NeedScale();
  /// 0 at the design's shape and 1 at 4:3; it goes on beyond both.
  static float getRatioPercent();
  /// Width over height.
  static float getAspectRatio();

 protected:
  void OnCreated() override;
};

}  // namespace RQFrame
