#pragma once

#include "ui/adapters/SpecialScreenAdapter.h"

namespace RQFrame {

enum class BgScalerAdapterType { Tile, Scale, RootOffsetScale, SpriteMask };

/// Lets a background cover the whole screen, although its panel keeps to the safe area. Without a rectangle it does
/// nothing. What `Tile` and `RootOffsetScale` add, they add again each time that the component adapts.
class ScreenBgScaler : public SpecialScreenAdapter {
 public:
  BgScalerAdapterType adapteType = BgScalerAdapterType::Tile;

  using SpecialScreenAdapter::ProcessSpecialScreen;
  void ProcessSpecialScreen(SpecialScreenType screenType, SafeArea safeArea) override;

  /// Stretches over the parent, and beyond it by the insets.
  void SetupBgTile(SafeArea safeArea);
  /// Undoes the last of those.
  void RestoreBgScale();
  /// Enlarges a picture by as much as the screen is taller in shape.
  void SetupBgScale(SafeArea safeArea);
  /// The same, after moving from the middle of the safe area to the middle of the screen.
  void SetRootOffsetScale(SafeArea safeArea);
  /// Scales what was drawn for a 9:16 screen to this screen's shape.
  void SetSpriteMaskScale(SafeArea safeArea);

 private:
  Vector2 old_offset_min_;
  Vector2 old_offset_max_;
};

}  // namespace RQFrame
