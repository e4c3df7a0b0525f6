#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Scales the drag threshold of the event system on its object to the width of the screen, once, in its first frame.
class DragThresholdFix : public Component {
 public:
  /// The width, in pixels, that the threshold is authored for. It must be above 0.
  float normalWidth = 720.0f;

 protected:
  void OnStarted() override;
};

}  // namespace RQFrame
