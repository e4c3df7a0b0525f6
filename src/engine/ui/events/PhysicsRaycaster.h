#pragma once

#include "engine/ui/events/Raycaster.h"

namespace Engine {

/// Hits the colliders that the camera on its object sees.
class PhysicsRaycaster : public Raycaster {
 public:
  /// A bit for each layer that can be hit, if the camera draws it too.
  int EventMask = -1;

  void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;
  Handle<Camera> EventCamera() const override { return GetComponent<Camera>(); }
};

}  // namespace Engine
