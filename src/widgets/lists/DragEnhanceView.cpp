/*
 * Hands the drags of a carousel item on to the view given to SetScrollView, and drops them while
 * none is set.
 */
#include "widgets/lists/DragEnhanceView.h"

#include "base/reflection/Register.h"

namespace RQFrame {

// The drag controller sends its messages by these exact strings, so a respelling here must be
// matched there.
RQ_CLASS(DragEnhanceView, Component)
    .Method("OnEnhanceViewDrag", &DragEnhanceView::OnEnhanceViewDrag)
    .Method("OnEnhaneViewDragEnd", &DragEnhanceView::OnEnhaneViewDragEnd);

RQ_CLASS(UDragEnhanceView, EventTrigger);

void DragEnhanceView::OnEnhanceViewDrag(Vector2 delta) {
  if (view_) view_->OnDragEnhanceViewMove(delta);
}

void DragEnhanceView::OnEnhaneViewDragEnd() {
  if (view_) view_->OnDragEnhanceViewEnd();
}

void UDragEnhanceView::OnDrag(const PointerEventData& event) {
  // The base class handles the event first, whether or not a view is set.
  EventTrigger::OnDrag(event);
  if (view_) view_->OnDragEnhanceViewMove(event.Delta);
}

void UDragEnhanceView::OnEndDrag(const PointerEventData& event) {
  EventTrigger::OnEndDrag(event);
  if (view_) view_->OnDragEnhanceViewEnd();
}

}  // namespace RQFrame
