/*
 * Applies the top inset to one rectangle, as a shift or as extra height, on top of the position or
 * size it has at that moment. The screen type is ignored; only a zero inset leaves the element as
 * it was.
 */
#include "ui/adapters/ScreenElementAdapter.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_ENUM(ElementAdapterType, AnchorOffset, RectSize, AnchorOffsetReverse);
RQ_CLASS(ScreenElementAdapter, SpecialScreenAdapter).Field("adapteType", &ScreenElementAdapter::adapteType);

void ScreenElementAdapter::ProcessSpecialScreen(SpecialScreenType, SafeArea safeArea) {
  RectTransform& rect = *GetRectTransform();
  const Vector2 inset{0.0f, safeArea.leftTop};
  switch (adapteType) {
    case ElementAdapterType::AnchorOffset:
      // Positions grow upwards, so an inset of 60 takes a y of -20 to -80.
      return rect.SetAnchoredPosition(rect.AnchoredPosition() - inset);
    case ElementAdapterType::RectSize:
      return rect.SetSizeDelta(rect.SizeDelta() + inset);
    case ElementAdapterType::AnchorOffsetReverse:
      return rect.SetAnchoredPosition(rect.AnchoredPosition() + inset);
  }
}

}  // namespace RQFrame
