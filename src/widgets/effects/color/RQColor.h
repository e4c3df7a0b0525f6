#pragma once

#include "widgets/effects/color/RecolorEffect.h"

namespace RQFrame {

/// Paints a subtree's images and texts with one colour, which replaces theirs.
class RQColor : public RecolorEffect {
 public:
  /// White means off, whatever the switch says.
  Color textColor = Color::White();

  bool enableColor() const { return is_switched_on_; }
  void SetEnableColor(bool enable);
  void setColor(Color color);
  /// Paints or restores the subtree as it is now.
  void updateColor();

 protected:
  void OnEnabled() override { updateColor(); }
  void RecolorImage(Handle<Image> image) override;
  void RestoreImage(Handle<Image> image) override;

 private:
  bool is_switched_on_ = false;
  std::unordered_map<Handle<Image>, Color> saved_images_;
};

}  // namespace RQFrame
