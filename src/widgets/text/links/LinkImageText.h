#pragma once

#include "engine/ui/graphics/Image.h"
#include "widgets/text/links/AnchorText.h"

namespace RQFrame {

/// A text with links, and with a square picture in the place of each `<quad name=SPRITE size=20 width=1 />`. The
/// pictures are images below the text, which it makes as needed and disables when it has too many.
class LinkImageText : public AnchorText {
 public:
  /// Gives a sprite by name. Without it, the name is a path among the built-in resources.
  static inline Delegate<std::shared_ptr<Sprite>(const std::string& name)> funLoadSprite;

  void SetVerticesDirty() override;

 protected:
  /// Gives each quad tag its image, with sprite and size. The next rebuild places them.
  void UpdateQuadImage();
  void FillMesh(VertexSet& mesh) override;

 private:
  static const Registration registration_;

  std::vector<Handle<Image>> images_;
  std::vector<int> placeholders_;  // the first vertex of each tag's quad
};

}  // namespace RQFrame
