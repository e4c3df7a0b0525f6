#pragma once

#include <vector>

#include "engine/ui/controls/ScrollView.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The base of the listeners: small components that each report one kind of event of their object to a list of
/// callbacks. `UIEventListenerMgr` adds and removes them. Main thread only.
class PointerEventListener : public Component {
 public:
  /// Gets the listener's object. `Cast<const PointerEventData>(&event)` gives the pointer's side of a pointer event.
  using EventListenerDeleg = Delegate<void(Handle<SceneObject> object, const EventData& event)>;

  /// A callback that is added twice is called twice. Null is ignored.
  void AddEventCBFunc(EventListenerDeleg func);
  bool HasEventCBFunc(const EventListenerDeleg& func) const;
  /// Takes out the earliest addition of `func`. When no callback is left, the listener is destroyed inside the call.
  void RemoveEventCBFunc(const EventListenerDeleg& func);
  /// The listener stays.
  void RemoveEventALLCBF() { callbacks_.clear(); }

  /// Calls the callbacks that are there now, in order. An exception ends the call.
  void NotifyEventCBFunc(const EventData& event);

  /// The view that a `PointerClickListener` passes its drags to.
  void SetScrollView(Handle<ScrollView> view) { scroll_view_ = view; }

 protected:
  void OnDestroyed() override { RemoveEventALLCBF(); }

  Handle<ScrollView> scroll_view_;

 private:
  std::vector<EventListenerDeleg> callbacks_;
};

using EventListenerDeleg = PointerEventListener::EventListenerDeleg;

}  // namespace RQFrame
