#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

struct RectLayoutExtension {
  /// Puts both anchors in the parent's middle. Pivot, anchored position and size delta keep their values.
  static void SetAnchorCenterMiddle(Handle<RectTransform> rect) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
  }
};

}  // namespace RQFrame
