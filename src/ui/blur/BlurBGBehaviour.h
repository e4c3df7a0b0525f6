#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "ui/blur/Backdrop.h"
#include "ui/blur/BlurBackground.h"

namespace RQFrame {

/// Frosted glass that follows what moves behind it, at the price of drawing and blurring the screen in every frame. It
/// works through a `BlurBackground` and a raw image on its object, and adds whichever is missing.
class BlurBGBehaviour : public Component {
 public:
  /// Clearing it freezes the picture.
  bool updateBlur = true;

  Handle<RawImage> blurImage;
  Handle<BlurBackground> blurBG;

  /// Sets everything up, blurs, and fits the picture to where the object lies now. The first frame calls it.
  void LoadBlur();

  static Rect RectToViewportSpace(Handle<RectTransform> element, Handle<Canvas> canvas) {
    return Backdrop::RectToViewportSpace(element, canvas);
  }

 protected:
  void OnStarted() override { LoadBlur(); }
  void OnFrame() override;

 private:
  void Blur();
  void Render(Handle<Camera> camera);
  void RenderBeneath(const Canvas& canvas, Handle<Camera> camera);
};

}  // namespace RQFrame
