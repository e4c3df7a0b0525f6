/*
 * Registers the listener kinds, and times the long press, which starts with the pointer going down
 * and is checked on each frame.
 */
#include "ui/pointer/PointerListeners.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"

namespace RQFrame {

RQ_CLASS(PointerDownListener, PointerEventListener);
RQ_CLASS(PointerUpListener, PointerEventListener);
RQ_CLASS(PointerEnterListener, PointerEventListener);
RQ_CLASS(PointerExitListener, PointerEventListener);
RQ_CLASS(BeginDragListener, PointerEventListener);
RQ_CLASS(DragListener, PointerEventListener);
RQ_CLASS(EndDragListener, PointerEventListener);
RQ_CLASS(SelectListener, PointerEventListener);
RQ_CLASS(PointerLongDownListener, PointerEventListener);

void PointerLongDownListener::OnPointerDown(const PointerEventData& event) {
  press_ = event;
  timer_.Press();
}

void PointerLongDownListener::OnFrame() {
  if (!timer_.Advance(Time::Delta())) return;
  // Stopped before the callbacks run, so that the press is reported once even if one of them
  // throws.
  timer_.Release();
  NotifyEventCBFunc(press_);
}

}  // namespace RQFrame
