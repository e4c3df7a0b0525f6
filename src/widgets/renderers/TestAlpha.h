#pragma once

#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

/// A fade for trying things out: each frame it takes a hundredth off the alpha of all that its object and the active
/// ones below show on a canvas.
class TestAlpha : public RQBehaviour {
 protected:
  void OnFrame() override;
};

}  // namespace RQFrame
