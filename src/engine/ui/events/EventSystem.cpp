/*
 * Each time `Input::Updated` fires, the first running event system handles that input. It drops
 * pointers that are gone, moves each one in use to its position with a fresh raycast, lets it
 * press, release or scroll, and hands out keystrokes last, so that they follow a selection made by
 * a press in the same step. The pointers and the selection last from frame to frame, while `hits_`
 * is refilled for each pointer that moves.
 */
#include "engine/ui/events/EventSystem.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/Raycaster.h"

namespace Engine {

// The list subscribes to input when it is built, not once for each event system. `Current` is
// asked again at every update, so when the front system is disabled, the next in the list takes
// over.
struct RunningEventSystems : std::vector<Handle<EventSystem>> {
  RunningEventSystems() {
    Input::Updated() += [] {
      if (const auto current = EventSystem::Current()) current->ProcessInput();
    };
  }
};

namespace {

float CameraDepthOf(const RaycastResult& hit) {
  const auto camera = hit.Source ? hit.Source->EventCamera() : nullptr;
  // A hit without a camera counts as infinitely deep, which puts overlays above cameras of finite
  // depth.
  return camera ? camera->Depth : kInfinity;
}

bool ShareDepthScope(const RaycastResult& a, const RaycastResult& b) {
  return a.Source && b.Source && a.Source->DepthScope() && a.Source->DepthScope() == b.Source->DepthScope();
}

bool LiesAbove(const RaycastResult& a, const RaycastResult& b) {
  const auto layering = [](const RaycastResult& hit) {
    return std::tuple(CameraDepthOf(hit), hit.SortingLayer, hit.SortingOrder);
  };
  if (layering(a) != layering(b)) return layering(a) > layering(b);
  // This step can make a circle. With equal layering, let A and B share a scope, with depths 5 and
  // 2 and distances 3 and 1, and let C, of another scope, be at distance 2. A is above B by depth,
  // B is above C by distance, and C is above A by distance.
  if (a.Depth != b.Depth && ShareDepthScope(a, b)) return a.Depth > b.Depth;
  return std::tie(a.Distance, a.Index) < std::tie(b.Distance, b.Index);
}

/// By insertion, because depth counts only between some pairs, and the standard sorts demand a strict order.
void SortTopmostFirst(std::vector<RaycastResult>& hits) {
  for (size_t sorted = 1; sorted < hits.size(); ++sorted) {
    for (size_t index = sorted; index > 0 && LiesAbove(hits[index], hits[index - 1]); --index) {
      std::swap(hits[index], hits[index - 1]);
    }
  }
}

}  // namespace

RQ_CLASS(EventSystem, Component)
    .Field("PixelDragThreshold", &EventSystem::PixelDragThreshold)
    .Property("SelectedObject", &EventSystem::SelectedObject);

Handle<EventSystem> EventSystem::Current() {
  const auto& running = ProcessWide<RunningEventSystems>();
  return running.empty() ? nullptr : running.front();
}

void EventSystem::RaycastAll(const PointerEventData& event, std::vector<RaycastResult>& results) {
  results.clear();
  const auto& raycasters = Raycaster::AllRunning();
  // This is the live list, so the loop goes by index and reads the size each time: a raycaster
  // that is enabled or disabled during a call would invalidate iterators.
  for (size_t index = 0; index < raycasters.size(); ++index) {
    Guarded([&] { raycasters[index]->Raycast(event, results); });
  }
  SortTopmostFirst(results);
}

void EventSystem::SetSelectedObject(Handle<SceneObject> object, const EventData& cause) {
  if (object == selected_) return;
  // `selected_` already holds the new object while the old one hears `OnDeselect`. If that handler
  // selects something else, the check below fails and the overtaken object is not told that it is
  // selected.
  ExecuteEvents::Execute(std::exchange(selected_, object), &IDeselectHandler::OnDeselect, cause);
  if (object == selected_) ExecuteEvents::Execute(object, &ISelectHandler::OnSelect, cause);
}

void EventSystem::OnEnabled() { ProcessWide<RunningEventSystems>().emplace_back(this); }

void EventSystem::OnDisabled() { std::erase(ProcessWide<RunningEventSystems>(), this); }

EventData EventSystem::PlainEvent() {
  EventData event;
  event.System = this;
  return event;
}

void EventSystem::ProcessInput() {
  DropLostPointers();
  for (const Touch& touch : Input::Touches()) ProcessTouch(touch);
  if (Input::Touches().empty() && Input::MousePresent()) ProcessMouse();
  ProcessTyping();
}

// A finger may have lifted while this event system was switched off.
void EventSystem::DropLostPointers() {
  std::erase_if(pointers_, [](Pointer& pointer) {
    const auto touch = std::ranges::find(Input::Touches(), pointer.Id(), &Touch::FingerId);
    // The mouse is dropped as soon as there is any touch. A finger is dropped when its id is no
    // longer listed, or is listed as just begun: then the id belongs to a new touch, which must
    // not inherit the old press.
    const bool is_lost = pointer.Id() == PointerEventData::kMouse
                             ? !Input::Touches().empty()
                             : touch == Input::Touches().end() || touch->Phase == TouchPhase::Began;
    if (is_lost) pointer.Leave();
    return is_lost;
  });
}

void EventSystem::ProcessTouch(const Touch& touch) {
  Pointer& pointer = MovePointer(touch.FingerId, touch.Position);
  if (touch.Phase == TouchPhase::Began) pointer.Press();
  if (touch.Phase == TouchPhase::Ended && pointer.IsPressed()) pointer.Release();
  if (!touch.HasEnded()) return;
  // A touch that ended normally has been released above and may have clicked. One that ended in
  // another way is still pressed here, and `Leave` ends its press without a click.
  pointer.Leave();
  std::erase_if(pointers_, [&](const Pointer& other) { return other.Id() == touch.FingerId; });
}

void EventSystem::ProcessMouse() {
  Pointer& mouse = MovePointer(PointerEventData::kMouse, Input::MousePosition());
  // A button that goes down while the press is still held means that the release in between was
  // not handled, so the old press ends before the new one starts.
  if (mouse.IsPressed() && (!Input::GetMouseButton(0) || Input::GetMouseButtonDown(0))) mouse.Release();
  if (Input::GetMouseButtonDown(0)) mouse.Press();
  if (Input::MouseScrollDelta() != Vector2()) mouse.Scroll(Input::MouseScrollDelta());
}

void EventSystem::ProcessTyping() {
  // `selected_` is read for each stroke, so a handler that moves the selection sends the remaining
  // strokes to the new object.
  for (const Keystroke& stroke : Input::Keystrokes()) {
    if (stroke.Key == KeyCode::Return) {
      ExecuteEvents::Execute(selected_, &ISubmitHandler::OnSubmit, PlainEvent());
    } else {
      ExecuteEvents::Execute(selected_, &IKeystrokeHandler::OnKeystroke, stroke);
    }
  }
}

Pointer& EventSystem::MovePointer(int id, Vector2 position) {
  const auto known = std::ranges::find(pointers_, id, &Pointer::Id);
  // A new pointer starts at `position`, so its first `Delta` is zero. The reference holds only
  // until `pointers_` next grows or shrinks.
  Pointer& pointer = known != pointers_.end() ? *known : pointers_.emplace_back(this, id, position);
  PointerEventData probe(position);
  probe.System = this;
  probe.PointerId = id;
  RaycastAll(probe, hits_);
  pointer.MoveTo(position, hits_.empty() ? RaycastResult() : hits_.front());
  return pointer;
}

}  // namespace Engine
