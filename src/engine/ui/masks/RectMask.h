#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Cuts the graphics at and below its object to its rectangle, for drawing and for pointers. It needs no graphic and no
/// extra draws, and what lies wholly outside is not drawn at all.
class RectMask : public Component {
 protected:
  void OnAttached() override { GetSceneObject()->AddComponent<RectTransform>(); }
};

}  // namespace Engine
