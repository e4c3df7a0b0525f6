/*
 * Fits a background to the screen in one of four ways, chosen by `adapteType`. `Tile` widens the
 * offsets from the parent's corners, while the other three scale the rectangle by the ratio of two
 * height-to-width shapes. Only the tile path notes what it found, so `RestoreBgScale` needs a tile
 * setup before it.
 */
#include "ui/adapters/ScreenBgScaler.h"

#include "base/reflection/Register.h"
#include "engine/app/Screen.h"

namespace RQFrame {
namespace {

constexpr float kDesignTallness = 16.0f / 9.0f;

float TallnessOf(Vector2 size) { return size.y / size.x; }

void AnchorToParentCorners(RectTransform& rect) {
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
}

void ScaleToScreen(RectTransform& rect, float tallness) {
  const float scale = TallnessOf(Screen::Size()) / tallness;
  rect.SetLocalScale({scale, scale, 1.0f});
}

}  // namespace

RQ_ENUM(BgScalerAdapterType, Tile, Scale, RootOffsetScale, SpriteMask);
RQ_CLASS(ScreenBgScaler, SpecialScreenAdapter).Field("adapteType", &ScreenBgScaler::adapteType);

void ScreenBgScaler::ProcessSpecialScreen(SpecialScreenType screenType, SafeArea safeArea) {
  if (screenType == SpecialScreenType::NotAdapter) return;
  switch (adapteType) {
    case BgScalerAdapterType::Tile:
      return SetupBgTile(safeArea);
    case BgScalerAdapterType::Scale:
      return SetupBgScale(safeArea);
    case BgScalerAdapterType::RootOffsetScale:
      return SetRootOffsetScale(safeArea);
    case BgScalerAdapterType::SpriteMask:
      return SetSpriteMaskScale(safeArea);
  }
}

void ScreenBgScaler::SetupBgTile(SafeArea safeArea) {
  const auto rect = GetRectTransform();
  if (!rect) return;
  AnchorToParentCorners(*rect);
  old_offset_min_ = rect->OffsetMin();
  old_offset_max_ = rect->OffsetMax();
  // Offsets grow upwards, so a top inset of 60 raises the upper edge by 60, and a bottom inset
  // lowers the lower edge.
  rect->SetOffsets(old_offset_min_ - Vector2{0.0f, safeArea.rightBottom},
                   old_offset_max_ + Vector2{0.0f, safeArea.leftTop});
}

void ScreenBgScaler::RestoreBgScale() {
  const auto rect = GetRectTransform();
  if (!rect) return;
  AnchorToParentCorners(*rect);
  rect->SetOffsets(old_offset_min_, old_offset_max_);
}

void ScreenBgScaler::SetupBgScale(SafeArea) {
  const auto rect = GetRectTransform();
  if (!rect) return;
  // A rectangle that is stretched between its anchors has no shape of its own to compare.
  const float tallness = TallnessOf(rect->SizeDelta());
  // A 720 by 1280 picture on a 1080 by 2340 screen is scaled by 2.167 / 1.778, about 1.22. A zero
  // width gives infinity or NaN, which fails one of the two tests.
  if (tallness > 0.0f && TallnessOf(Screen::Size()) > tallness) ScaleToScreen(*rect, tallness);
}

void ScreenBgScaler::SetRootOffsetScale(SafeArea safeArea) {
  const auto rect = GetRectTransform();
  if (!rect) return;
  // With a top inset alone, the safe area's middle lies half the inset below the screen's, so 60
  // means 30 up.
  rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2{0.0f, safeArea.leftTop * 0.5f});
  SetupBgScale(safeArea);
}

void ScreenBgScaler::SetSpriteMaskScale(SafeArea) {
  // There is no test for a taller screen here: a 3:4 one shrinks the mask to 1.333 / 1.778 = 0.75.
  if (const auto rect = GetRectTransform()) ScaleToScreen(*rect, kDesignTallness);
}

}  // namespace RQFrame
