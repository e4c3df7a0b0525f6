#pragma once

#include "ui/adapters/SpecialScreenAdapter.h"

namespace RQFrame {

/// Move down, grow taller, or move up.
enum class ElementAdapterType { AnchorOffset, RectSize, AnchorOffsetReverse };

/// Moves or grows one element by the top inset, anew each time that the component adapts.
class ScreenElementAdapter : public SpecialScreenAdapter {
 public:
  ElementAdapterType adapteType = ElementAdapterType::AnchorOffset;

  using SpecialScreenAdapter::ProcessSpecialScreen;
  void ProcessSpecialScreen(SpecialScreenType screenType, SafeArea safeArea) override;
};

}  // namespace RQFrame
