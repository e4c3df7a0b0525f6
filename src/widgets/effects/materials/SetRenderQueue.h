#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// In every frame, forces one render queue on the renderers of its object and its active descendants. They get
/// materials of their own for it.
class SetRenderQueue : public Component {
 public:
  int m_queue = 3000;

 protected:
  void OnFrame() override;
};

}  // namespace RQFrame
