#pragma once

#include "ui/adapters/SpecialScreenAdapter.h"

namespace RQFrame {

/// Keeps a rectangle that fills its parent out of the screen's unsafe bands. Every panel's root gets one.
class SafeAreaRootAdapter : public SpecialScreenAdapter {
 public:
  using SpecialScreenAdapter::ProcessSpecialScreen;
  void ProcessSpecialScreen(SpecialScreenType screenType, SafeArea safeArea) override;

  void SetupRootScale(SafeArea safeArea);
  /// Lets the rectangle fill its parent again.
  void RestoreRootScale();
};

}  // namespace RQFrame
