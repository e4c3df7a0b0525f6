#pragma once

#include <memory>

#include "engine/ui/graphics/Image.h"
#include "foundation/scene/Initable.h"
#include "ui/tips/PointerTip.h"

namespace RQFrame {

/// A picture beside the pointer, on the image of its own object. It starts hidden.
class ImageTips : public PointerTip, public Initable {
 public:
  /// A new object below `parent`, with an image and a tip.
  static Handle<ImageTips> CreateImageTips(Handle<Transform> parent);

  void Init() override;

  /// Shows the sprite at its own size. Unlike a text tip it may leave the canvas.
  void SetTooltip(std::shared_ptr<Sprite> image, Vector3 pointerPos, TipsAnchor anchor, float offsetX, float offsetY);
  void HideTooltip() { GetSceneObject()->SetActive(false); }

 protected:
  void OnCreated() override { Init(); }

 private:
  Handle<Image> image_;
  bool is_init_ = false;
};

}  // namespace RQFrame
