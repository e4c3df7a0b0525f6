/*
 * Scales and shifts an element along the view of a perspective camera, so that its depth off the
 * canvas does not show. The canvas is looked up once and kept.
 */
#include "widgets/space/UIProjectFixer.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(UIProjectFixer, Component);

Handle<Canvas> UIProjectFixer::rootCanvas() {
  if (!canvas_) canvas_ = Canvas::Of(GetTransform()->Parent());
  return canvas_;
}

void UIProjectFixer::Fix() {
  const auto element = GetRectTransform();
  const auto parent = GetTransform()->Parent().As<RectTransform>();
  const auto camera = rootCanvas() ? canvas_->WorldCamera() : nullptr;
  if (!element || !parent || !camera || camera->Orthographic) return;

  const auto plane = canvas_->GetTransform();
  const Vector3 eye = camera->GetTransform()->Position();
  const float plane_distance = Vector3::Distance(eye, plane->Position());
  if (plane_distance == 0.0f) return;

  const float depth = element->LocalPosition().z;
  const float scale = Vector3::Distance(eye, plane->TransformPoint({0.0f, 0.0f, depth})) / plane_distance;
  const Vector2 place = plane->InverseTransformPoint(parent->Position()).XY();
  element->SetLocalScale(Vector3::One() * scale);
  // At twice the canvas's distance the scale is 2, and a parent at x = 100 gives an offset of 100:
  // the element lies at 200 and is seen at 100.
  element->SetLocalPosition(Vector3::FromXY(place * scale - place, depth));
}

}  // namespace RQFrame
