#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/Raycaster.h"

namespace Engine {

class Graphic;

/// What hides a canvas from pointers when it lies between the camera and the canvas.
enum class BlockingObjects { None, Colliders };

/// Hits the graphics of the canvas on its object, and of the canvases nested in it that have no raycaster of their own.
class GraphicRaycaster : public Raycaster {
 public:
  /// Whether a graphic that is seen from behind is missed.
  bool IgnoreReversedGraphics = true;
  BlockingObjects Blocking = BlockingObjects::None;
  /// A bit for each layer whose colliders block.
  int BlockingMask = -1;

  void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;
  Handle<Camera> EventCamera() const override;
  Handle<Component> DepthScope() const override;

 private:
  struct Search;

  void Visit(const SceneObject& object, bool is_mine, Search& search);
  void Test(const Graphic& graphic, Search& search);
};

}  // namespace Engine
