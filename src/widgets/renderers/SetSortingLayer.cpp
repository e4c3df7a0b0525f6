/*
 * Runs one template over renderers and, on request, over canvases, so both get their layer and
 * order by the same rule.
 */
#include "widgets/renderers/SetSortingLayer.h"

#include "base/reflection/Register.h"
#include "engine/graphics/drawing/Renderer.h"
#include "engine/ui/canvas/Canvas.h"

namespace RQFrame {

RQ_CLASS(SetSortingLayer, Component)
    .Field("sortingLayerName", &SetSortingLayer::sortingLayerName)
    .Field("orderInLayer", &SetSortingLayer::orderInLayer)
    .Field("setCanvas", &SetSortingLayer::setCanvas)
    .Field("addOrderTo", &SetSortingLayer::addOrderTo)
    .Method("SetOrder", &SetSortingLayer::SetOrder)
    .Method("ResetOrder", &SetSortingLayer::ResetOrder);

template <class Sorted>
void SetSortingLayer::SetOrderOfAll() {
  for (const auto& sorted : GetComponentsInChildren<Sorted>(Inactive::Include)) {
    sorted->SetSortingLayerName(sortingLayerName);
    // With `orderInLayer` 5, an order of 3 becomes 8 when adding, else 5. The sum is a double, so
    // two large ints cannot overflow before the conversion.
    const double kept = addOrderTo ? sorted->SortingOrder : 0;
    sorted->SortingOrder = TruncateToInt(kept + orderInLayer);  // stops at the limits of an int
  }
}

void SetSortingLayer::SetOrder() {
  SetOrderOfAll<Renderer>();
  if (setCanvas) SetOrderOfAll<Canvas>();
}

// When adding, the new value goes on top of the present orders, earlier additions included.
void SetSortingLayer::ResetOrder(int newOrder) {
  orderInLayer = newOrder;
  SetOrder();
}

}  // namespace RQFrame
