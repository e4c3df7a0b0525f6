#pragma once

// A component hears an event by implementing its interface, for as long as it is active and enabled. A pointer event
// goes to the first object, at or above what the pointer hit, that has a handler for it; all its handlers are called.

#include "engine/input/Input.h"
#include "engine/ui/events/EventData.h"

namespace Engine {

#define RQ_EVENT_HANDLER(Name, Data)              \
  class I##Name##Handler {                        \
   public:                                        \
    virtual ~I##Name##Handler() = default;        \
    virtual void On##Name(const Data& event) = 0; \
  }

/// `OnPointerEnter` and `OnPointerExit` reach the hit object and every object above it.
RQ_EVENT_HANDLER(PointerEnter, PointerEventData);
RQ_EVENT_HANDLER(PointerExit, PointerEventData);

/// `OnPointerUp` goes to the object that took the press, wherever the pointer is by then; also when a drag of another
/// object takes the press away. On release the order is up, click, end drag.
RQ_EVENT_HANDLER(PointerDown, PointerEventData);
RQ_EVENT_HANDLER(PointerUp, PointerEventData);
/// `OnPointerClick`: pressed and released over the same handler.
RQ_EVENT_HANDLER(PointerClick, PointerEventData);

/// `OnPotentialDrag` comes with the press, and the others once the pointer has gone beyond the drag threshold. All
/// four go to the object that handles `OnDrag`.
RQ_EVENT_HANDLER(PotentialDrag, PointerEventData);
RQ_EVENT_HANDLER(BeginDrag, PointerEventData);
RQ_EVENT_HANDLER(Drag, PointerEventData);
RQ_EVENT_HANDLER(EndDrag, PointerEventData);

/// `OnScroll`: the mouse wheel.
RQ_EVENT_HANDLER(Scroll, PointerEventData);

/// For the selected object: `OnSelect`, `OnDeselect`, `OnSubmit` (the return key) and `OnKeystroke` (all other typing).
RQ_EVENT_HANDLER(Select, EventData);
RQ_EVENT_HANDLER(Deselect, EventData);
RQ_EVENT_HANDLER(Submit, EventData);
RQ_EVENT_HANDLER(Keystroke, Keystroke);

#undef RQ_EVENT_HANDLER

}  // namespace Engine
