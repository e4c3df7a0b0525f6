/*
 * Lets code subscribe to an object's events without writing a handler class. Each handler override
 * looks up the callback list of its kind through `On` and raises it with the event it was given.
 * Because the component implements the handler interfaces, the search for a handler stops at its
 * object even when the list for that event is empty, so objects above do not get a click, for
 * example. Scrolling has no kind here and still passes upwards.
 */
#pragma once

#include "engine/ui/events/EventHandlers.h"

namespace Engine {

// The values index `callbacks_`, so they must run from 0 without gaps.
enum class EventKind {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
  Select,
  Deselect,
  Submit,
};

/// Takes every event of its object, and passes each to the callbacks of its kind. A subclass overrides the handlers.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler {
 public:
  /// `Cast<const PointerEventData>(&event)` gives the pointer's side of a pointer event.
  Multicast<void(const EventData&)>& On(EventKind kind) { return callbacks_.at(static_cast<size_t>(kind)); }

  void OnPointerEnter(const PointerEventData& event) override { On(EventKind::PointerEnter)(event); }
  void OnPointerExit(const PointerEventData& event) override { On(EventKind::PointerExit)(event); }
  void OnPointerDown(const PointerEventData& event) override { On(EventKind::PointerDown)(event); }
  void OnPointerUp(const PointerEventData& event) override { On(EventKind::PointerUp)(event); }
  void OnPointerClick(const PointerEventData& event) override { On(EventKind::PointerClick)(event); }
  void OnBeginDrag(const PointerEventData& event) override { On(EventKind::BeginDrag)(event); }
  void OnDrag(const PointerEventData& event) override { On(EventKind::Drag)(event); }
  void OnEndDrag(const PointerEventData& event) override { On(EventKind::EndDrag)(event); }
  void OnSelect(const EventData& event) override { On(EventKind::Select)(event); }
  void OnDeselect(const EventData& event) override { On(EventKind::Deselect)(event); }
  void OnSubmit(const EventData& event) override { On(EventKind::Submit)(event); }

 private:
  // Sized by the last kind: `Submit` is 10, which gives 11 lists. A kind added after it needs the
  // size changed, or `at` throws for it.
  std::array<Multicast<void(const EventData&)>, static_cast<size_t>(EventKind::Submit) + 1> callbacks_;
};

}  // namespace Engine
