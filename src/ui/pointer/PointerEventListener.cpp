/*
 * Keeps the callbacks of a listener in the order of their addition, and ends the listener when a
 * removal leaves none.
 */
#include "ui/pointer/PointerEventListener.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(PointerEventListener, Component);

void PointerEventListener::AddEventCBFunc(EventListenerDeleg func) {
  if (func) callbacks_.push_back(std::move(func));
}

bool PointerEventListener::HasEventCBFunc(const EventListenerDeleg& func) const {
  return std::ranges::find(callbacks_, func) != callbacks_.end();
}

void PointerEventListener::RemoveEventCBFunc(const EventListenerDeleg& func) {
  if (const auto found = std::ranges::find(callbacks_, func); found != callbacks_.end()) callbacks_.erase(found);
  if (callbacks_.empty()) DestroyNow();
}

void PointerEventListener::NotifyEventCBFunc(const EventData& event) {
  // It walks a copy, because a callback may remove itself or add others, which would invalidate
  // the iteration over the member.
  for (const auto& callback : std::vector(callbacks_)) callback(GetSceneObject(), event);
}

}  // namespace RQFrame
