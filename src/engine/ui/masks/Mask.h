#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Shows the graphics below its object only where the object's own graphic is not fully transparent, through the
/// stencil buffer. Pointers reach them only inside its rectangle.
class Mask : public Component {
 public:
  bool ShowMaskGraphic = true;

 protected:
  void OnAttached() override { GetSceneObject()->AddComponent<RectTransform>(); }
};

}  // namespace Engine
