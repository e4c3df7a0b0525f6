/*
 * Rewrites the hits that the two base raycasters report. Each override lets its base append to
 * `results`, then replaces every new hit with a copy that has a whole-number distance, and puts
 * back the fields that its kind of hit needs.
 */
#include "ui/hits/Raycasters.h"

#include <span>

#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

constexpr float kStepsPerUnit = 10000.0f;

/// What both raycasters keep of a hit.
RaycastResult Quantised(const RaycastResult& hit) {
  // A distance of 1.23456 becomes 12345.6 and is cut to 12345. Fields not named here fall to their
  // defaults, so callers must restore those they want.
  return {.Target = hit.Target,
          .Source = hit.Source,
          .Distance = std::trunc(hit.Distance * kStepsPerUnit),
          .Index = hit.Index,
          .ScreenPosition = hit.ScreenPosition};
}

}  // namespace

RQ_CLASS(RQGraphicRaycaster, GraphicRaycaster);
RQ_CLASS(RQPhysicsRaycaster, PhysicsRaycaster);
RQ_CLASS(RQPhysicsSortLayer, Component)
    .Field("sortingLayer", &RQPhysicsSortLayer::sortingLayer)
    .Field("sortingOrder", &RQPhysicsSortLayer::sortingOrder);

void RQGraphicRaycaster::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
  // Marks where this raycaster's own hits begin. Earlier entries must stay untouched, or distances
  // already scaled would be scaled again.
  const size_t earlier = results.size();
  GraphicRaycaster::Raycast(event, results);
  for (RaycastResult& hit : std::span(results).subspan(earlier)) {
    const RaycastResult raw = std::exchange(hit, Quantised(hit));
    hit.Depth = raw.Depth;
    hit.SortingLayer = raw.SortingLayer;
    hit.SortingOrder = raw.SortingOrder;
  }
}

void RQPhysicsRaycaster::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
  const size_t earlier = results.size();
  PhysicsRaycaster::Raycast(event, results);
  for (RaycastResult& hit : std::span(results).subspan(earlier)) {
    const RaycastResult raw = std::exchange(hit, Quantised(hit));
    hit.WorldPosition = raw.WorldPosition;
    hit.WorldNormal = raw.WorldNormal;
    if (const auto marker = hit.Target->GetComponent<RQPhysicsSortLayer>()) {
      hit.SortingLayer = marker->sortingLayer;
      hit.SortingOrder = marker->sortingOrder;
    }
  }
}

}  // namespace RQFrame
