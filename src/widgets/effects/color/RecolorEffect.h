#pragma once

#include <optional>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Vocabulary.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace RQFrame {

/// The base of the effects that recolour every image and text at and below their object, inactive ones included, and
/// can put them back. A text's gradient, first shadow and outline take its colour too; an image that is a mask is
/// spared.
///
/// What an element looked like is saved when it is first changed, and never again. Disabling or destroying the effect
/// restores nothing; enabling it applies its switch anew.
class RecolorEffect : public Component {
 protected:
  /// Recolours the subtree when `is_on`, and else restores it.
  void Update(bool is_on, Color text_color);

  virtual void RecolorImage(Handle<Image> image) = 0;
  /// Also gets images that have never been changed.
  virtual void RestoreImage(Handle<Image> image) = 0;

 private:
  struct GradientColors {
    Color32 Top;
    Color32 Bottom;
  };

  /// A decoration may be added later than its text, so each is saved by itself.
  struct TextColors {
    Color Own;
    std::optional<GradientColors> Gradient;
    std::optional<Color> Shadow;
    std::optional<Color> Outline;
  };

  static TextColors ColorsOf(const Text& text);
  static void Give(Text& text, const TextColors& colors);

  void RecolorText(Text& text, Color color);
  void RestoreText(Text& text);

  std::unordered_map<Handle<Text>, TextColors> saved_texts_;
};

}  // namespace RQFrame
