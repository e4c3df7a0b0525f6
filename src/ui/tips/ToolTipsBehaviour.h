#pragma once

#include <string>

#include "engine/ui/events/EventHandlers.h"
#include "ui/tips/ToolTip.h"

namespace RQFrame {

/// What the `ToolTipsBehaviour` on the same object shows.
class ITipsContent {
 public:
  virtual ~ITipsContent() = default;

  virtual std::string TipsText() const = 0;
  virtual TipsAnchor Anchor() const = 0;
};

/// A fixed text.
class CommonTipsContent : public Component, public ITipsContent {
 public:
  std::string TipsText() const override { return text_; }
  void SetTipsText(std::string text) { text_ = std::move(text); }
  TipsAnchor Anchor() const override { return anchor_; }
  void SetAnchor(TipsAnchor anchor) { anchor_ = anchor; }

 private:
  std::string text_;
  TipsAnchor anchor_ = TipsAnchor::UpperLeft;
};

/// Shows a text tip while its object is pressed and held.
class ToolTipsBehaviour : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerExitHandler {
 public:
  /// The tip to use, as a rule `UIOverlay::Tips`. Nothing is shown until the owner has set it.
  Handle<RQFrame::ToolTip> ToolTip;
  /// How many unscaled seconds the press must last.
  float DelayTime = 0.5f;
  /// The tip also goes by itself, after two seconds.
  bool AutoClose = false;
  float OffsetX = 100.0f;
  float OffsetY = 100.0f;

  bool TipsEnable() const { return is_tip_enabled_; }
  /// Shows the tip at the last press, or hides it.
  void SetTipsEnable(bool enable);
  /// Null when the object has none.
  Handle<ITipsContent> TipsContent();

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  /// A finger that slides off keeps the tip until it lifts.
  void OnPointerExit(const PointerEventData&) override {}

 protected:
  void OnLateFrame() override;

 private:
  Handle<ITipsContent> content_;
  Vector3 press_position_;
  float pressed_seconds_ = 0.0f;
  bool is_pressed_ = false;
  bool is_tip_enabled_ = false;
};

}  // namespace RQFrame
