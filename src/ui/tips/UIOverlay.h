#pragma once

#include <string>

#include "foundation/objects/Singleton.h"
#include "ui/tips/ImageTips.h"
#include "ui/tips/ToolTip.h"

namespace RQFrame {

/// The top canvas of the first scene and the three tips on it: a picture, a text and the toast. Main thread only.
class UIOverlay : public Singleton<UIOverlay> {
 public:
  Handle<Canvas> TopCanvas() const { return top_canvas_; }
  /// A child of the canvas named "ImageTips" becomes the image tip.
  void SetTopCanvas(Handle<Canvas> canvas);

  /// Null when the top canvas has none.
  Handle<ImageTips> IamgeTips() const { return image_tip_; }

  // While one of these two is missing, each call asks for its template and gives null.

  /// Without an asset service this is an `InvalidOperationError`.
  Handle<ToolTip> Tips();
  void SetTips(Handle<ToolTip> tip) { text_tip_ = tip; }
  /// The toast.
  Handle<ToolTip> SimpleTips();
  void SetSimpleTips(Handle<ToolTip> tip) { toast_ = tip; }

  /// Shows a bold toast for `lifetime` unscaled seconds, in the middle of the screen or in its upper part. It is lost
  /// when the toast's template has not arrived yet.
  void ShowCommonTips(const std::string& text, bool isShowMiddle = false, float lifetime = 2.0f);
  /// The same with the text as it is, at that fraction of the screen's height.
  void ShowCommonTipsByPos(const std::string& text, float normal_y, TipsAnchor anchor, float lifetime);
  void HideCommonTips();

 private:
  void LoadTip(const std::string& bundle, const std::string& name, Handle<ToolTip> UIOverlay::* slot);
  void PlayToastSound() const;

  Handle<Canvas> top_canvas_;
  Handle<ImageTips> image_tip_;
  Handle<ToolTip> text_tip_;
  Handle<ToolTip> toast_;
};

}  // namespace RQFrame
