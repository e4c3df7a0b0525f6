/*
 * Finds the objects that may receive an event that is being passed on. Relays under way form a
 * chain through one static pointer, which the constructor extends and the destructor cuts back, so
 * they must end in the reverse order of their making.
 */
#include "ui/passing/EventRelay.h"

#include "engine/ui/events/EventSystem.h"

namespace RQFrame {

EventRelay::EventRelay(const Component& passer, const Type& handler)
    : passer_(passer.GetSceneObject()), handler_(handler), outer_(std::exchange(innermost_, this)) {}

std::vector<Handle<SceneObject>> EventRelay::ReceiversAt(const PointerEventData& event,
                                                         Handle<Raycaster> raycaster) const {
  std::vector<RaycastResult> hits;
  if (raycaster) {
    raycaster->Raycast(event, hits);
  } else {
    EventSystem::RaycastAll(event, hits);
  }

  std::vector<Handle<SceneObject>> receivers;
  for (const RaycastResult& hit : hits) {
    if (hit.Target && !IsPassing(hit.Target)) receivers.push_back(hit.Target);
  }
  return receivers;
}

bool EventRelay::IsPassing(Handle<SceneObject> object) const {
  // If A passes a click to B and B passes it on, B's relay reaches A's through `outer_` and leaves
  // out both.
  for (const EventRelay* relay = this; relay; relay = relay->outer_) {
    if (relay->passer_ == object && &relay->handler_ == &handler_) return true;
  }
  return false;
}

}  // namespace RQFrame
