/*
 * Finds the press camera by asking the raycaster that made the press hit.
 */
#include "engine/ui/events/EventData.h"

#include "engine/ui/events/Raycaster.h"

namespace Engine {

Handle<Camera> PointerEventData::PressCamera() const {
  return PressHit.Source ? PressHit.Source->EventCamera() : nullptr;
}

}  // namespace Engine
