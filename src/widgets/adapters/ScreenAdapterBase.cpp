/*
 * Turns the screen's aspect ratio into a weight between two neighbouring settings, which a
 * subclass applies through its hooks.
 */
#include "widgets/adapters/ScreenAdapterBase.h"

#include "base/reflection/Register.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"

namespace RQFrame {

RQ_CLASS(ScreenAdapterBase, Component)
    .Field("adapter2_1", &ScreenAdapterBase::adapter2_1)
    .Field("clamped", &ScreenAdapterBase::clamped)
    .Field("inited", &ScreenAdapterBase::inited)
    .Method("ApplyPosition", &ScreenAdapterBase::ApplyPosition);

float ScreenAspect() { return Screen::Size().x / Screen::Size().y; }

void ScreenAdapterBase::ApplyPosition() {
  // Outside play mode, the first call copies the live value into the settings, so the preview
  // starts from what the scene already shows.
  if (!Application::IsPlaying() && !inited) {
    SetValueByDefault();
    inited = true;
  }
  const float aspect = ScreenAspect();
  // Without `adapter2_1`, a 2:1 screen takes the other branch with a weight of 1.5, or 1 if
  // clamped.
  if (adapter2_1 && aspect > ratio_16_9) {
    ApplyLargeValue(floatValueRatio(ratio_16_9, ratio_2_1, aspect));
  } else {
    ApplyMiniValue(floatValueRatio(ratio_4_3, ratio_16_9, aspect));
  }
}

float ScreenAdapterBase::floatValueRatio(float min, float max, float v) const {
  const float ratio = (v - min) / (max - min);
  return clamped ? Clamp01(ratio) : ratio;
}

}  // namespace RQFrame
