#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/events/Pointer.h"

namespace Engine {

/// Turns each frame's input into events for the objects that the raycasters hit, and keeps the selection. A scene needs
/// one for its UI to react. It works in the frame's input step, before any `OnFrame`.
class EventSystem : public Component {
 public:
  /// How far a pressed pointer must move before it drags.
  int PixelDragThreshold = 10;

  /// The one that works: of those that are running, the first to have started to. Null when there is none.
  static Handle<EventSystem> Current();

  /// Replaces `results` by the hits of all raycasters, topmost first: overlays before cameras, cameras by depth, then
  /// by sorting layer and order, depth within a canvas, distance and index. Handlers may call it.
  static void RaycastAll(const PointerEventData& event, std::vector<RaycastResult>& results);

  /// The object that gets typing. A press selects the first select handler at or above the hit, or else nothing.
  Handle<SceneObject> SelectedObject() const { return selected_; }
  /// Tells the old object and then the new one, unless they are the same.
  void SetSelectedObject(Handle<SceneObject> object, const EventData& cause);
  void SetSelectedObject(Handle<SceneObject> object) { SetSelectedObject(object, PlainEvent()); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend struct RunningEventSystems;

  EventData PlainEvent();
  void ProcessInput();
  void ProcessTouch(const Touch& touch);
  void ProcessMouse();
  void ProcessTyping();
  void DropLostPointers();
  /// The pointer of that id, new or not, brought to the position.
  Pointer& MovePointer(int id, Vector2 position);

  std::vector<Pointer> pointers_;
  std::vector<RaycastResult> hits_;
  Handle<SceneObject> selected_;
};

}  // namespace Engine
