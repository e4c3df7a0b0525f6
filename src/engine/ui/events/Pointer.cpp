/*
 * Follows one pointer through hover, press, drag and release, with `event_` as the state that all
 * steps share and that handlers are shown. `Press` fixes the targets, `MoveTo` updates the hit and
 * may start or continue a drag, and `Release` reports to the targets and then clears them. Targets
 * may be destroyed by handlers along the way, which `ExecuteEvents::Execute` tolerates.
 */
#include "engine/ui/events/Pointer.h"

#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace Engine {
namespace {

/// Searches upwards for each kind of handler in turn, until one is found.
template <class... Handlers>
Handle<SceneObject> FindFirstOf(Handle<SceneObject> object) {
  // The order of the types outranks nearness: a later type is searched for only if no object up to
  // the root handles the earlier ones.
  Handle<SceneObject> found;
  (void)((found = ExecuteEvents::FindHandler<Handlers>(object)) || ...);
  return found;
}

}  // namespace

Pointer::Pointer(Handle<EventSystem> system, int id, Vector2 position) : event_(position) {
  event_.System = system;
  event_.PointerId = id;
}

void Pointer::MoveTo(Vector2 position, const RaycastResult& hit) {
  event_.Delta = position - std::exchange(event_.Position, position);
  event_.CurrentHit = hit;
  Hover(hit.Target);
  if (event_.DragTarget && event_.Delta != Vector2()) Drag();
}

void Pointer::Press() {
  const Handle<SceneObject> hit = event_.CurrentHit.Target;
  is_pressed_ = true;
  event_.Delta = {};
  event_.PressPosition = event_.Position;
  event_.PressHit = event_.CurrentHit;
  // This can differ from the click target. If a button handles only clicks and the panel above it
  // handles `OnPointerDown`, the panel gets down and up, and the button gets the click.
  event_.PressTarget = FindFirstOf<IPointerDownHandler, IPointerClickHandler, IPointerUpHandler>(hit);
  event_.ClickTarget = FindFirstOf<IPointerClickHandler>(hit);
  event_.DragTarget = FindFirstOf<IDragHandler, IBeginDragHandler, IEndDragHandler>(hit);

  event_.System->SetSelectedObject(FindFirstOf<ISelectHandler>(hit), event_);
  ExecuteEvents::Execute(event_.PressTarget, &IPointerDownHandler::OnPointerDown, event_);
  ExecuteEvents::Execute(event_.DragTarget, &IPotentialDragHandler::OnPotentialDrag, event_);
}

void Pointer::Release() {
  ExecuteEvents::Execute(event_.PressTarget, &IPointerUpHandler::OnPointerUp, event_);
  // The search is repeated from the current hit, so moving between two children of one button
  // still clicks it. If both sides are null, the call below does nothing.
  if (event_.ClickTarget == FindFirstOf<IPointerClickHandler>(event_.CurrentHit.Target)) {
    ExecuteEvents::Execute(event_.ClickTarget, &IPointerClickHandler::OnPointerClick, event_);
  }
  if (event_.IsDragging) ExecuteEvents::Execute(event_.DragTarget, &IEndDragHandler::OnEndDrag, event_);

  // Cleared only after the events, because the handlers read these fields.
  is_pressed_ = event_.IsDragging = false;
  event_.PressTarget = event_.ClickTarget = event_.DragTarget = nullptr;
}

void Pointer::Scroll(Vector2 notches) {
  event_.ScrollDelta = notches;
  ExecuteEvents::ExecuteUpwards(event_.CurrentHit.Target, &IScrollHandler::OnScroll, event_);
  event_.ScrollDelta = {};
}

void Pointer::Leave() {
  // Without a click target the release below cannot click, even if the pointer is still over the
  // button.
  event_.ClickTarget = nullptr;
  if (is_pressed_) Release();
  Hover(nullptr);
}

void Pointer::Hover(Handle<SceneObject> hit) {
  if (hovered_.empty() ? !hit : hovered_.front() == hit) return;
  const auto before = std::exchange(hovered_, {});
  for (auto node = hit ? hit->GetTransform() : nullptr; node; node = node->Parent()) {
    hovered_.push_back(node->GetSceneObject());
  }

  for (const auto& object : before) {
    // Objects in both chains hear nothing: moving between two buttons of one panel exits the first
    // and enters the second, but leaves the panel alone.
    if (!std::ranges::count(hovered_, object))
      ExecuteEvents::Execute(object, &IPointerExitHandler::OnPointerExit, event_);
  }
  for (const auto& object : hovered_) {
    if (!std::ranges::count(before, object))
      ExecuteEvents::Execute(object, &IPointerEnterHandler::OnPointerEnter, event_);
  }
}

void Pointer::Drag() {
  if (!event_.IsDragging) {
    const auto threshold = static_cast<float>(event_.System->PixelDragThreshold);
    // With a threshold of 10, a pointer 8 pixels from the press position waits, and one at 10
    // starts. The distance is measured from the press, so slow movement adds up; once dragging,
    // this test is skipped.
    if (Vector2::Distance(event_.Position, event_.PressPosition) < threshold) return;
    event_.IsDragging = true;
    ExecuteEvents::Execute(event_.DragTarget, &IBeginDragHandler::OnBeginDrag, event_);
    // A button in a list lets go when the list starts to move.
    if (event_.PressTarget != event_.DragTarget) {
      ExecuteEvents::Execute(event_.PressTarget, &IPointerUpHandler::OnPointerUp, event_);
      // Clearing both keeps `Release` from sending a second up, or a click, to an object that has
      // just let go.
      event_.PressTarget = event_.ClickTarget = nullptr;
    }
  }
  ExecuteEvents::Execute(event_.DragTarget, &IDragHandler::OnDrag, event_);
}

}  // namespace Engine
