#pragma once

#include <vector>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A text with a picture, in its own proportions, in the place of each `<quad sprite=NAME size=20 />`. The pictures are
/// images below the text, which it makes as needed and deactivates when it has too many. Main thread only.
class GraphicText : public Text {
 public:
  /// A tag that names none of these leaves its room empty.
  std::vector<std::shared_ptr<Sprite>> SpriteList;

  void SetVerticesDirty() override;

 protected:
  void FillMesh(VertexSet& mesh) override;

 private:
  static const Registration registration_;

  void ShowSprite(Image& image, const std::string& name, float size) const;

  std::vector<Handle<Image>> images_;
  std::vector<int> placeholders_;  // the first vertex of each tag's quad
};

}  // namespace RQFrame
