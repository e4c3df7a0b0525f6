/*
 * Compares the screen's shape with the design's and publishes a width factor for narrow screens.
 * `OnCreated` and `NeedScale` both end in `PublishIfNarrow`, but `NeedScale` divides the longer
 * side by the shorter, while `OnCreated` takes width over height as it stands.
 */
#include "ui/adapters/RQScreenUIScaler.h"

#include "base/reflection/Register.h"
#include "engine/app/Screen.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

constexpr float kReferenceWidth = 1334.0f;
constexpr float kReferenceHeight = 750.0f;
constexpr float kReferenceAspect = kReferenceWidth / kReferenceHeight;
constexpr float kTabletAspect = 4.0f / 3.0f;
constexpr float kLeastWideAspect = 1.6f;

void ComplainIfPortrait() {
  if (Screen::Width() >= Screen::Height()) return;
  Log::Error(Format("ScreenUIScaler, width :{0},height:{1} error,do not scale", Screen::Width(), Screen::Height()));
}

bool PublishIfNarrow(float aspect) {
  const bool is_narrow = aspect < kLeastWideAspect;
  // At 4:3 this gives 1000 / 1334, about 0.75. A wide screen leaves the earlier factor unchanged.
  if (is_narrow) RQScreenUIScaler::widthRatio = aspect * kReferenceHeight / kReferenceWidth;
  return is_narrow;
}

}  // namespace

RQ_CLASS(RQScreenUIScaler, Component);

bool RQScreenUIScaler::NeedScale() {
  ComplainIfPortrait();
  const Vector2 size = Screen::Size();
  return PublishIfNarrow(std::max(size.x, size.y) / std::min(size.x, size.y));
}

float RQScreenUIScaler::getRatioPercent() {
  // The design's aspect is about 1.779, so a 1.6:1 screen gives 0.179 / 0.445, about 0.4.
  return (kReferenceAspect - getAspectRatio()) / (kReferenceAspect - kTabletAspect);
}

float RQScreenUIScaler::getAspectRatio() { return Screen::Size().x / Screen::Size().y; }

void RQScreenUIScaler::OnCreated() {
  ComplainIfPortrait();
  PublishIfNarrow(getAspectRatio());
}

}  // namespace RQFrame
