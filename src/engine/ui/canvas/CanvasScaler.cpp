/*
 * Turns a screen size into a scale factor and makes the canvas on the same object fit itself again
 * when the scaler starts.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "base/reflection/Register.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

RQ_ENUM(CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize);
RQ_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

RQ_CLASS(CanvasScaler, Component)
    .Field("ScaleMode", &CanvasScaler::ScaleMode)
    .Field("ScaleFactor", &CanvasScaler::ScaleFactor)
    .Field("ReferenceResolution", &CanvasScaler::ReferenceResolution)
    .Field("MatchMode", &CanvasScaler::MatchMode)
    .Field("MatchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight)
    .Field("ReferencePixelsPerUnit", &CanvasScaler::ReferencePixelsPerUnit);

float CanvasScaler::ScaleFactorFor(Vector2 screen_size) const {
  // The floor keeps a zero or negative field from giving a canvas without a usable scale.
  if (ScaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(ScaleFactor, 0.01f);

  // At least 1 on each axis, so the divisions below cannot meet a zero.
  const Vector2 reference = Vector2::Max(ReferenceResolution, Vector2::One());
  const float by_width = screen_size.x / reference.x;
  const float by_height = screen_size.y / reference.y;
  // A screen of 1600 by 600 against 800 by 600 gives ratios of 2 and 1. Expand takes 1 and Shrink
  // takes 2; an even match gives the square root of 2, about 1.41.
  if (MatchMode == ScreenMatchMode::Expand) return std::min(by_width, by_height);
  if (MatchMode == ScreenMatchMode::Shrink) return std::max(by_width, by_height);
  // A geometric mean, so that twice the width and half the height even out.
  const float weight = Clamp01(MatchWidthOrHeight);
  return std::pow(by_width, 1.0f - weight) * std::pow(by_height, weight);
}

void CanvasScaler::OnEnabled() {
  if (const auto canvas = GetComponent<Canvas>()) canvas->Refit();
}

void CanvasScaler::OnDisabled() {
  // When the whole object goes inactive, the canvas keeps its scale for its return.
  if (const auto canvas = GetComponent<Canvas>(); canvas && GetSceneObject()->ActiveInHierarchy() && !Enabled()) {
    // Only a scaler switched off by itself gives up its scale.
    canvas->SetScaleFactor(1.0f);
  }
}

}  // namespace Engine
