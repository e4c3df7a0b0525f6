#pragma once

// The framework's raycasters give distances in whole ten-thousandths of a unit, so that hits which differ only by
// rounding count as equally far, and their order falls to the other keys.

#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Its hits have no world position or normal.
class RQGraphicRaycaster : public GraphicRaycaster {
 public:
  void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;
};

/// Says where the collider on the same object stands among the canvases, for an `RQPhysicsRaycaster`.
class RQPhysicsSortLayer : public Component {
 public:
  int32_t sortingLayer = 0;
  int32_t sortingOrder = 0;
};

/// Its hits have the sorting layer and order of the hit object's own `RQPhysicsSortLayer`, or else 0.
class RQPhysicsRaycaster : public PhysicsRaycaster {
 public:
  void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;
};

}  // namespace RQFrame
