#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// An overlay that runs its own action for an event and then passes the event on, so that a view beneath it still
/// scrolls. A click goes to the topmost other object under the pointer, and everything else to all of them: to their
/// own handlers, not to those above them.
class TouchScroll : public Component,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
 public:
  enum class EventHandlerType { BeginDrag, Drag, EndDrag, PointerDown, PointerUp, PointerClick };
  using Callback = Delegate<void(const PointerEventData&)>;

  Callback onBeginDragAction;
  Callback onDragAction;
  Callback onEndDragAction;
  Callback onPointerDownAction;
  Callback onPointerUpAction;
  Callback onPointerClickAction;
  /// When set, only what it hits is given the events.
  Handle<GraphicRaycaster> raycaster;

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

 private:
  template <class Handler>
  void RunAndPass(const Callback& action, void (Handler::*method)(const PointerEventData&),
                  const PointerEventData& event);
};

}  // namespace RQFrame
