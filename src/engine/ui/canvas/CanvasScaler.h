#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// What a canvas does on a screen whose shape is not that of the reference resolution.
enum class ScreenMatchMode {
  MatchWidthOrHeight,
  /// The canvas is at least as large as the reference on both axes.
  Expand,
  /// The canvas is at most as large as the reference on both axes.
  Shrink,
};

/// Sets the scale factor of the root canvas on its object. A changed field takes effect with the next canvas update.
class CanvasScaler : public Component {
 public:
  CanvasScaleMode ScaleMode = CanvasScaleMode::ConstantPixelSize;
  /// For `ConstantPixelSize`.
  float ScaleFactor = 1.0f;
  Vector2 ReferenceResolution{800.0f, 600.0f};
  ScreenMatchMode MatchMode = ScreenMatchMode::MatchWidthOrHeight;
  /// 0 keeps the reference width, 1 the reference height.
  float MatchWidthOrHeight = 0.0f;
  float ReferencePixelsPerUnit = 100.0f;

  float ScaleFactorFor(Vector2 screen_size) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Engine
