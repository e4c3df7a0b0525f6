#pragma once

#include "engine/graphics/materials/Material.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// From each enabling on, raises the alpha of "_Color" in its image's material from 0, and then holds it. Everything
/// that shares the material follows, so an image that has only the default material is left alone.
class UIVertexLitAlphaEffect : public Component {
 public:
  /// The final alpha, in 0..255. It is read at enabling.
  int mainColorTo = 0;
  /// In seconds. With 0 or less the final alpha is there at once.
  float time = 0.5f;

  /// There is nothing to stop.
  void Destroy() {}

 protected:
  void OnEnabled() override;
  void OnLateFrame() override;

 private:
  std::shared_ptr<Material> material_;
  Color final_color_;
  float elapsed_ = 0.0f;
};

}  // namespace RQFrame
