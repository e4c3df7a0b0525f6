/*
 * Turns raw mouse or touch input into down, move and up notices for subclasses. Each frame picks
 * at most one notice from the pointer's state, and `ProcessPointer` delivers it only if a raycast
 * at that position hits this object. The graphic's raycast flag is off outside that cast.
 */
#include "devtools/overlay/NoBlockPointerHandler.h"

#include "base/reflection/Register.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"

namespace RQFrame {

RQ_CLASS(NoBlockPointerHandler, Component);

void NoBlockPointerHandler::OnStarted() { GetComponent<Graphic>()->RaycastTarget = false; }

void NoBlockPointerHandler::OnFrame() {
  // A mouse takes precedence: touches are read only when none is present.
  if (Input::MousePresent()) {
    FollowMouse();
  } else if (Input::TouchCount() > 0) {
    FollowFirstTouch();
  }
}

void NoBlockPointerHandler::FollowMouse() {
  const Vector2 position = Input::MousePosition();
  if (Input::GetMouseButtonDown(0)) return ProcessPointer(position, &NoBlockPointerHandler::OnNoBlockPointerDown);
  if (Input::GetMouseButtonUp(0)) return ProcessPointer(position, &NoBlockPointerHandler::OnNoBlockPointerUp);
  if (Input::GetMouseButton(0)) return ProcessPointer(position, &NoBlockPointerHandler::OnNoBlockPointerMove);
}

void NoBlockPointerHandler::FollowFirstTouch() {
  switch (const Touch touch = Input::GetTouch(0); touch.Phase) {
    case TouchPhase::Began:
      return ProcessPointer(touch.Position, &NoBlockPointerHandler::OnNoBlockPointerDown);
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      return ProcessPointer(Input::MousePosition(), &NoBlockPointerHandler::OnNoBlockPointerMove);
    case TouchPhase::Ended:
      return ProcessPointer(touch.Position, &NoBlockPointerHandler::OnNoBlockPointerUp);
    // A cancelled touch gives no up notice, so it does not count as a tap.
    case TouchPhase::Canceled:
      return;
  }
}

// The graphic can be hit only during this one cast, so the event system's own casts pass through it.
void NoBlockPointerHandler::ProcessPointer(Vector2 position, Notice notice) {
  PointerEventData pointer(position);
  pointer.System = EventSystem::Current();
  const auto graphic = GetComponent<Graphic>();
  if (!pointer.System || !graphic) return;

  graphic->RaycastTarget = true;
  EventSystem::RaycastAll(pointer, hits_);
  graphic->RaycastTarget = false;
  // A hit at any depth will do, so graphics that lie in front do not hide this one.
  if (std::ranges::count(hits_, GetSceneObject(), &RaycastResult::Target) > 0) (this->*notice)();
}

}  // namespace RQFrame
