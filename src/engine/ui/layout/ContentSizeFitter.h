#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its rectangle to what the object's text, image or layout group asks for.
class ContentSizeFitter : public LayoutComponent, public ILayoutController {
 public:
  FitMode HorizontalFit() const { return fits_[0]; }
  void SetHorizontalFit(FitMode mode) { Change(fits_[0], mode); }
  FitMode VerticalFit() const { return fits_[1]; }
  void SetVerticalFit(FitMode mode) { Change(fits_[1], mode); }

  /// Fits the width (0) or the height (1) now, unless that axis is unconstrained.
  void ApplyLayout(int axis) override;

 private:
  std::array<FitMode, 2> fits_{};
};

}  // namespace Engine
