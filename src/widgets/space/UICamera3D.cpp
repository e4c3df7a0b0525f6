/*
 * Moves a perspective camera back from the canvas until its view is just as high as the canvas at
 * that distance.
 */
#include "widgets/space/UICamera3D.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(UICamera3D, Component).Field("canvas", &UICamera3D::canvas);

float UICamera3D::calcuDistance(Handle<Canvas> canvas, float fieldOfView) {
  const auto canvas_camera = canvas->WorldCamera();
  const float half_height = canvas_camera ? canvas_camera->OrthographicSize
                                          : canvas->GetRectTransform()->SizeDelta().y * canvas->ScaleFactor() * 0.5f;
  // Half the height over the tangent of half the angle: a half height of 5 at 90 degrees gives a
  // distance of 5.
  return half_height / std::tan(ToRadians(fieldOfView * 0.5f));
}

void UICamera3D::OnStarted() {
  if (!canvas) canvas = Canvas::Of(GetTransform());
}

void UICamera3D::OnFrame() {
  const auto camera = camera3D();
  if (!canvas || !camera || camera->Orthographic) return;
  const float distance = calcuDistance(canvas, camera->FieldOfView);
  // Backs off along the world's z axis, whichever way the canvas is turned.
  GetTransform()->SetPosition(canvas->GetTransform()->Position() - Vector3::Forward() * distance);
  GetTransform()->SetLocalRotation(Quaternion::Identity());
}

}  // namespace RQFrame
