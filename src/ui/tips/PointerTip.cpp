/*
 * Turns a point of the screen into a tip's local position. A derived tip calls `NoteCanvas` first,
 * because `ToParentSpace` needs the camera and plane distance stored there; `PlaceBeside` and
 * `ShowAt` then finish the work.
 */
#include "ui/tips/PointerTip.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_ENUM(TipsAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleRight, LowerLeft, LowerCenter, LowerRight,
        Center, AutoAnchor, MiddleCenter);
RQ_CLASS(PointerTip, Component).Field("xShift", &PointerTip::xShift).Field("YShift", &PointerTip::YShift);

Vector2 PointerTip::SideOf(TipsAnchor anchor, TipsAnchor centered) {
  // The first nine values run through a grid of three by three, whose middle has no name.
  constexpr int kMiddle = 4;
  const int cell = static_cast<int>(anchor);
  if (anchor == centered) return {0.0f, 0.0f};
  // The centre anchor of the other kind of tip also ends here and gives the upper right.
  if (cell < 0 || cell == kMiddle || anchor > TipsAnchor::LowerRight) return {1.0f, 1.0f};
  // Rows count downwards while y points up: `LowerLeft`, 6, is column 0 of row 2 and gives {-1,
  // -1}.
  return {static_cast<float>(cell % 3 - 1), static_cast<float>(1 - cell / 3)};
}

Handle<Canvas> PointerTip::NoteCanvas() {
  const auto canvas = Canvas::Of(GetTransform());
  if (!canvas) return nullptr;
  camera_ = canvas->EventCamera();
  plane_distance_ = canvas->PlaneDistance();
  return canvas;
}

Vector3 PointerTip::ToParentSpace(Vector3 screen_point) const {
  Vector3 world = Vector3::FromXY(screen_point.XY());  // a canvas without a camera lies in the screen
  if (camera_) {
    const Vector2 viewport = camera_->ScreenToViewportPoint(screen_point).XY();
    world = camera_->ViewportToWorldPoint(Vector3::FromXY(viewport, plane_distance_));
  }
  const auto parent = GetTransform()->Parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

Vector3 PointerTip::PlaceBeside(Vector3 point, Vector2 side) const {
  // Half the size leads from the centre to the edge: at a width of 200 and a shift of 64, the
  // centre lies 164 away.
  return point + Vector3::FromXY(Vector2::Scale(side, Size() * 0.5f + Vector2{xShift, YShift}));
}

void PointerTip::ShowAt(Vector3 position) {
  GetTransform()->SetLocalPosition(position);
  GetSceneObject()->SetActive(true);
}

}  // namespace RQFrame
