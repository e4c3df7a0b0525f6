#pragma once

// Pictures that a template keeps for the game's code. The framework never reads them.

#include <vector>

#include "engine/math/Vector4.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

class SpriteList : public Component {
 public:
  std::vector<std::shared_ptr<Sprite>> SpriteLst;

  std::vector<std::shared_ptr<Sprite>> ToArray() const { return SpriteLst; }
};

/// An image, and what the game is to load into it.
struct ImageInfo {
  Handle<Image> Img;
  std::string AssetName;
  bool IsNativeSize = false;
  /// Whether it is cut into nine slices.
  bool IsJiugongge = false;
  Vector4 V4;
};

class UiImageList : public Component {
 public:
  std::vector<ImageInfo> ImgList;
};

}  // namespace RQFrame
