/*
 * Sends six kinds of pointer event through one template, which runs the overlay's own action and
 * then the handlers of the objects that the relay finds. The interface of the handler decides both
 * which relays count as passing the same event and how many receivers get it.
 */
#include "ui/passing/TouchScroll.h"

#include "base/reflection/Register.h"
#include "ui/passing/EventRelay.h"

namespace RQFrame {

RQ_ENUM(TouchScroll::EventHandlerType, BeginDrag, Drag, EndDrag, PointerDown, PointerUp, PointerClick);
RQ_CLASS(TouchScroll, Component).Field("raycaster", &TouchScroll::raycaster);

template <class Handler>
void TouchScroll::RunAndPass(const Callback& action, void (Handler::*method)(const PointerEventData&),
                             const PointerEventData& event) {
  if (action) action(event);
  // It has to live until the loop ends, so that a receiver that passes the event on in turn cannot
  // give it back to this object.
  const EventRelay relay(*this, ClassOf<Handler>());
  for (const auto& receiver : relay.ReceiversAt(event, raycaster)) {
    ExecuteEvents::Execute(receiver, method, event);
    // With three receivers, a click stops after the first, while a drag runs all three.
    if (std::same_as<Handler, IPointerClickHandler>) break;
  }
}

void TouchScroll::OnBeginDrag(const PointerEventData& event) {
  RunAndPass(onBeginDragAction, &IBeginDragHandler::OnBeginDrag, event);
}

void TouchScroll::OnDrag(const PointerEventData& event) { RunAndPass(onDragAction, &IDragHandler::OnDrag, event); }

void TouchScroll::OnEndDrag(const PointerEventData& event) {
  RunAndPass(onEndDragAction, &IEndDragHandler::OnEndDrag, event);
}

void TouchScroll::OnPointerDown(const PointerEventData& event) {
  RunAndPass(onPointerDownAction, &IPointerDownHandler::OnPointerDown, event);
}

void TouchScroll::OnPointerUp(const PointerEventData& event) {
  RunAndPass(onPointerUpAction, &IPointerUpHandler::OnPointerUp, event);
}

void TouchScroll::OnPointerClick(const PointerEventData& event) {
  RunAndPass(onPointerClickAction, &IPointerClickHandler::OnPointerClick, event);
}

}  // namespace RQFrame
