#pragma once

#include <vector>

#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/Raycaster.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Lives on the stack of a component that is passing an event on. Meanwhile the component's object is no receiver of
/// events of that kind, for this relay or any other, so that two of them cannot hand one event back and forth.
class EventRelay {
 public:
  /// `handler` is the event's interface.
  EventRelay(const Component& passer, const Type& handler);
  EventRelay(const EventRelay&) = delete;
  EventRelay& operator=(const EventRelay&) = delete;
  ~EventRelay() { innermost_ = outer_; }

  /// The objects under the pointer that may be given the event, topmost first: those that `raycaster` hits, or without
  /// one, those that any does.
  std::vector<Handle<SceneObject>> ReceiversAt(const PointerEventData& event,
                                               Handle<Raycaster> raycaster = nullptr) const;

 private:
  bool IsPassing(Handle<SceneObject> object) const;

  static inline const EventRelay* innermost_ = nullptr;

  Handle<SceneObject> passer_;
  const Type& handler_;
  const EventRelay* outer_;
};

}  // namespace RQFrame
