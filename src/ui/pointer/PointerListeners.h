#pragma once

#include "ui/pointer/PressTimer.h"

namespace RQFrame {

/// A listener that reports the engine's event `On<Event>` as it comes.
#define RQ_PLAIN_LISTENER(Class, Event, Data)                                \
  class Class : public PointerEventListener, public I##Event##Handler {      \
   public:                                                                   \
    void On##Event(const Data& event) override { NotifyEventCBFunc(event); } \
  }

RQ_PLAIN_LISTENER(PointerDownListener, PointerDown, PointerEventData);
RQ_PLAIN_LISTENER(PointerUpListener, PointerUp, PointerEventData);
RQ_PLAIN_LISTENER(PointerEnterListener, PointerEnter, PointerEventData);
RQ_PLAIN_LISTENER(PointerExitListener, PointerExit, PointerEventData);
RQ_PLAIN_LISTENER(BeginDragListener, BeginDrag, PointerEventData);
RQ_PLAIN_LISTENER(DragListener, Drag, PointerEventData);
RQ_PLAIN_LISTENER(EndDragListener, EndDrag, PointerEventData);
RQ_PLAIN_LISTENER(SelectListener, Select, EventData);

#undef RQ_PLAIN_LISTENER

/// Reports a press once, when it has lasted longer than the click time, with the event that began it.
class PointerLongDownListener : public PointerEventListener, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData&) override { timer_.Release(); }

 protected:
  void OnFrame() override;
  /// The release would go unheard.
  void OnDisabled() override { timer_.Release(); }

 private:
  PressTimer timer_;
  PointerEventData press_;
};

}  // namespace RQFrame
