#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "ui/tips/TipsAnchor.h"

namespace RQFrame {

/// What text tips and image tips share: a rectangle that is put beside a point of the screen.
class PointerTip : public Component {
 public:
  /// The gap between the pointer and the tip's nearest edges, in the canvas's units.
  float xShift = 0.0f;
  float YShift = 0.0f;

 protected:
  void OnAttached() override { GetSceneObject()->AddComponent<RectTransform>(); }

  /// -1, 0 or 1 on each axis. `centered` is the anchor that this kind of tip takes for "on the pointer".
  static Vector2 SideOf(TipsAnchor anchor, TipsAnchor centered);

  /// Notes the camera and the plane of the canvas above, and gives that canvas; null when there is none.
  Handle<Canvas> NoteCanvas();
  /// A point of the screen, on the canvas's plane and in the space of the tip's parent.
  Vector3 ToParentSpace(Vector3 screen_point) const;
  Vector2 Size() const { return GetRectTransform()->GetRect().Size(); }
  /// Where the tip's centre lies when it is on that side of the point.
  Vector3 PlaceBeside(Vector3 point, Vector2 side) const;
  void ShowAt(Vector3 position);

 private:
  Handle<Camera> camera_;
  float plane_distance_ = 0.0f;
};

}  // namespace RQFrame
