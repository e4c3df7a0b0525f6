#pragma once

#include "engine/graphics/drawing/Camera.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Follows the first finger, or else the mouse, and sends its drags to the carousel item whose collider it came down
/// on: "OnEnhanceViewDrag" with each movement in pixels, then "OnEnhaneViewDragEnd". Main thread only.
class EnhanceScrollViewDragController : public Component {
 public:
  void SetTargetCameraAndMask(Handle<Camera> camera, int mask);

  /// The nearest object with a `DragEnhanceView` under a point of the screen; else null.
  Handle<SceneObject> RayCast(Handle<Camera> camera, Vector3 screen_point) const;

  void ProcessTouchInput();
  void ProcessMouseInput();

 protected:
  void OnFrame() override;

 private:
  void Press(Vector2 screen_point);
  void Move(Vector2 delta);
  void Release();

  Handle<Camera> camera_;
  int layer_mask_ = 0;
  Handle<SceneObject> target_;
  Vector2 last_position_;
  bool has_started_ = false;
};

}  // namespace RQFrame
