/*
 * Finds the graphics under a pointer by walking the object tree from the root canvas in
 * parent-before-child order. `Raycast` sets up a `Search` that the whole walk shares, `Visit`
 * counts graphics and decides which belong to this raycaster, and `Test` checks one graphic and
 * appends its hit. The new hits are then reversed, so that later graphics come first, and numbered
 * by their place in the list.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include "base/reflection/Register.h"
#include "engine/math/Plane.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Running.h"
#include "engine/ui/canvas/RectUtility.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

// Lives for one `Raycast` call. `Results` refers to the caller's list, which may already hold hits
// of other raycasters.
struct GraphicRaycaster::Search {
  Vector2 Position;
  Handle<Camera> Eye;
  Ray Sight;
  // Hits at this distance or beyond are dropped; it stays infinite unless a collider blocks.
  float Reach = kInfinity;
  int GraphicsPassed = 0;
  std::vector<RaycastResult>& Results;
};

RQ_ENUM(BlockingObjects, None, Colliders);

RQ_CLASS(GraphicRaycaster, Raycaster)
    .Field("IgnoreReversedGraphics", &GraphicRaycaster::IgnoreReversedGraphics)
    .Field("Blocking", &GraphicRaycaster::Blocking)
    .Field("BlockingMask", &GraphicRaycaster::BlockingMask);

void GraphicRaycaster::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
  const auto root = DepthScope();
  const auto camera = EventCamera();
  if (!root || (camera && !camera->PixelRect().Contains(event.Position))) return;

  Search search{.Position = event.Position,
                .Eye = camera,
                .Sight = RectUtility::ScreenPointToRay(camera, event.Position),
                .Results = results};
  if (camera && Blocking == BlockingObjects::Colliders) {
    if (const auto hit = Physics::Raycast(search.Sight, camera->FarClip, BlockingMask)) search.Reach = hit->Distance;
  }

  // From the root, so that all raycasters of one canvas count depth alike.
  const auto first = std::ssize(results);
  Visit(*root->GetSceneObject(), false, search);
  // Only the hits added here are turned round. If the list held 2 before and gains 3, the last
  // graphic visited gets index 2 and the first gets 4.
  std::reverse(results.begin() + first, results.end());
  for (auto index = first; index < std::ssize(results); ++index) results[index].Index = static_cast<int>(index);
}

Handle<Camera> GraphicRaycaster::EventCamera() const {
  const auto canvas = Canvas::Of(GetTransform());
  return canvas ? canvas->EventCamera() : nullptr;
}

Handle<Component> GraphicRaycaster::DepthScope() const {
  const auto canvas = Canvas::Of(GetTransform());
  return canvas ? canvas->RootCanvas() : nullptr;
}

void GraphicRaycaster::Visit(const SceneObject& object, bool is_mine, Search& search) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto canvas = object.GetComponent<Canvas>()) {
    if (!canvas->Enabled()) return;
    // A nested canvas with its own raycaster takes its subtree out of this search. The line after
    // this block must come later, because it claims the subtree back when that raycaster is this
    // one.
    is_mine = is_mine && !object.GetComponent<GraphicRaycaster>();
  }
  is_mine = is_mine || GetSceneObject() == &object;

  if (const auto* graphic = FindRunning<Graphic>(object)) {
    if (is_mine && graphic->RaycastTarget) Test(*graphic, search);
    // Graphics that are not tested count too. If A, B and C are visited in that order and B
    // belongs to a nested raycaster, this one records A at 0 and C at 2, and the nested one
    // records B at 1, so their depths compare correctly.
    ++search.GraphicsPassed;
  }
  for (const auto& child : object.GetTransform()->ChildObjects()) Visit(*child, is_mine, search);
}

void GraphicRaycaster::Test(const Graphic& graphic, Search& search) {
  if (!graphic.Raycast(search.Position, search.Eye)) return;
  const auto node = graphic.GetTransform();
  const Vector3 forward = node->Forward();
  // A graphic faces against its forward axis, so a sight line that runs along the axis sees its
  // front. One seen exactly edge-on gives 0 and is missed as well.
  if (IgnoreReversedGraphics && Vector3::Dot(forward, search.Sight.direction) <= 0.0f) return;
  // A ray that misses the plane gives infinity, which is never below `Reach`, so the graphic is
  // dropped even when nothing blocks.
  const float distance = Plane::Through(node->Position(), forward).Raycast(search.Sight).value_or(kInfinity);
  if (distance >= search.Reach) return;

  const auto sorting = graphic.GetCanvas()->SortingCanvas();
  search.Results.push_back({.Target = graphic.GetSceneObject(),
                            .Source = this,
                            .Distance = search.Eye ? distance : 0.0f,
                            .Depth = search.GraphicsPassed,
                            .SortingLayer = sorting->SortingLayer,
                            .SortingOrder = sorting->SortingOrder,
                            .WorldPosition = search.Sight.GetPoint(distance),
                            .WorldNormal = -forward,
                            .ScreenPosition = search.Position});
}

}  // namespace Engine
