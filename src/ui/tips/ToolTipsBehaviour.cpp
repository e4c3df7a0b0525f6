/*
 * Turns a held press into a tip. `OnPointerDown` notes the place and restarts the clock,
 * `OnLateFrame` adds up the time and asks for the tip once the delay is over, and `OnPointerUp`
 * hides it.
 */
#include "ui/tips/ToolTipsBehaviour.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"

namespace RQFrame {
namespace {

constexpr float kLifeSeconds = 2.0f;

}  // namespace

RQ_CLASS(CommonTipsContent, Component, ITipsContent)
    .Property("TipsText", &CommonTipsContent::TipsText, &CommonTipsContent::SetTipsText)
    .Property("Anchor", &CommonTipsContent::Anchor, &CommonTipsContent::SetAnchor);

RQ_CLASS(ToolTipsBehaviour, Component)
    .Field("ToolTip", &ToolTipsBehaviour::ToolTip)
    .Field("DelayTime", &ToolTipsBehaviour::DelayTime)
    .Field("AutoClose", &ToolTipsBehaviour::AutoClose)
    .Field("OffsetX", &ToolTipsBehaviour::OffsetX)
    .Field("OffsetY", &ToolTipsBehaviour::OffsetY);

Handle<ITipsContent> ToolTipsBehaviour::TipsContent() {
  // An empty result is not kept as an answer: the next call looks again.
  if (!content_) content_ = GetComponent<ITipsContent>();
  return content_;
}

void ToolTipsBehaviour::SetTipsEnable(bool enable) {
  // `OnLateFrame` asks again in every frame of a long press. Stopping here keeps the tip from
  // being rewritten each time, and one that closed by itself stays closed until the next press.
  if (std::exchange(is_tip_enabled_, enable) == enable) return;
  const auto content = TipsContent();
  if (!content || !ToolTip) return;
  if (!enable) return ToolTip->HideTooltip();
  ToolTip->SetTooltip(content->TipsText(), press_position_, content->Anchor(), AutoClose, OffsetX, OffsetY, true,
                      kLifeSeconds);
}

void ToolTipsBehaviour::OnPointerDown(const PointerEventData& event) {
  is_pressed_ = true;
  pressed_seconds_ = 0.0f;
  press_position_ = Vector3::FromXY(event.Position);
}

void ToolTipsBehaviour::OnPointerUp(const PointerEventData&) {
  is_pressed_ = false;
  SetTipsEnable(false);
}

void ToolTipsBehaviour::OnLateFrame() {
  if (!is_pressed_) return;
  pressed_seconds_ += Time::UnscaledDelta();
  if (pressed_seconds_ > DelayTime) SetTipsEnable(true);
}

}  // namespace RQFrame
