#pragma once

#include <vector>

#include "engine/ui/events/EventData.h"

namespace Engine {

/// One finger or the mouse as the event system follows it: it turns movements, presses and releases into events.
class Pointer {
 public:
  Pointer(Handle<EventSystem> system, int id, Vector2 position);

  int Id() const { return event_.PointerId; }
  bool IsPressed() const { return is_pressed_; }

  /// Once in each frame, before the others. Raises enter and exit, and the drag events.
  void MoveTo(Vector2 position, const RaycastResult& hit);
  void Press();
  void Release();
  void Scroll(Vector2 notches);
  /// The pointer is gone: a press that is still held ends without a click, and everything is exited.
  void Leave();

 private:
  void Hover(Handle<SceneObject> hit);
  void Drag();

  PointerEventData event_;
  bool is_pressed_ = false;
  std::vector<Handle<SceneObject>> hovered_;  // the hit object, then those above it
};

}  // namespace Engine
