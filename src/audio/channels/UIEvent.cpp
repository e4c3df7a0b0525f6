/*
 * Registers the component for reflection and keeps the one flag that its hover and press handlers
 * share. Each handler writes the flag only when the trigger is its own, so the other cannot
 * overwrite it.
 */
#include "audio/channels/UIEvent.h"

#include "base/reflection/Register.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace RQFrame {

RQ_ENUM(UIEvent::Trigger, OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, Custom, OnEnabled, OnDisabled);
RQ_CLASS(UIEvent, Component)
    .Field("trigger", &UIEvent::trigger)
    .Field("audioEventName", &UIEvent::audioEventName)
    .Property("canPlay", &UIEvent::canPlay)
    .Method("OnHover", &UIEvent::OnHover)
    .Method("OnPress", &UIEvent::OnPress)
    .Method("OnClick", &UIEvent::OnClick)
    .Method("OnSelect", &UIEvent::OnSelect)
    .Method("Play", &UIEvent::Play);

bool UIEvent::canPlay() const {
  const auto raycaster = GetComponent<GraphicRaycaster>();
  return Enabled() && (!raycaster || raycaster->Enabled());
}

void UIEvent::OnHover(bool is_over) {
  // With `OnPress` as the trigger, hovering leaves the flag alone; `OnMouseOut` does not follow
  // the pointer either.
  if (trigger == Trigger::OnMouseOver) mIsOver = is_over;
}

void UIEvent::OnPress(bool is_pressed) {
  if (trigger == Trigger::OnPress) mIsOver = is_pressed;
}

}  // namespace RQFrame
