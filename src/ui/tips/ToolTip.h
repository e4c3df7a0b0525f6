#pragma once

#include <string>

#include "engine/ui/text/Text.h"
#include "ui/tips/PointerTip.h"

namespace RQFrame {

/// A text beside the pointer, or a toast. Its object's first child is the visible box, and the first text below it is
/// the one that is written. It starts hidden, and works only on a canvas in screen space through a camera.
class ToolTip : public PointerTip {
 public:
  /// Shows the tip, or moves and rewrites it. With `resize` it shrinks to a short text, and wraps and grows taller
  /// for one that is wider than the template's. With `needAutoClose` it hides after `lifeTime` unscaled seconds.
  void SetTooltip(const std::string& ttext, Vector3 pointerPos, TipsAnchor anchor, bool needAutoClose, float offsetX,
                  float offsetY, bool resize, float lifeTime);
  /// The tip goes at once, and leaves a copy of its box that rises and fades.
  void HideTooltip();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

 private:
  /// Null when the tip has no child.
  Handle<RectTransform> Box() const;
  void FitText();
  Vector3 AnchoredPlace(Vector3 pointer, TipsAnchor anchor) const;
  Vector3 AutomaticPlace(Vector3 pointer) const;
  Handle<SceneObject> CopyBox() const;

  Handle<Text> text_;
  float raw_text_width_ = 0.0f;
  /// From the middle of the canvas to its upper right corner, by its reference resolution.
  Vector2 canvas_extent_;
  float time_left_ = 0.0f;
  bool is_on_camera_canvas_ = false;
  bool is_shown_ = false;
  bool hides_itself_ = false;
};

}  // namespace RQFrame
