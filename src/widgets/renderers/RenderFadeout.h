#pragma once

#include "engine/graphics/drawing/Renderer.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Fades out the renderers that were on active objects, from its own down, in its first frame. It gives each a material
/// of its own, and those are destroyed with the component.
class RenderFadeout : public Component {
 public:
  /// The scaled seconds that are left of the fade, and its whole length.
  float fadeTime = 0.0f;
  float fadeTimeMax = 0.0f;

  /// Takes the alpha of "_TintColor", or else of the main colour, from 1 to 0.
  void Fadeout(float time) { fadeTime = fadeTimeMax = time; }

 protected:
  void OnStarted() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  MaterialList materials_;
};

}  // namespace RQFrame
