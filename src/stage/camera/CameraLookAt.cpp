#include "stage/camera/CameraLookAt.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS_PRIVATE(CameraLookAt, Component)
    .Field("LookAt", &CameraLookAt::LookAt)
    .Field("_distance", &CameraLookAt::distance_)
    .Field("_angleY", &CameraLookAt::angle_y_)
    .Field("_angleX", &CameraLookAt::angle_x_);

void CameraLookAt::OnFrame() {
  if (!LookAt) return;
  const Quaternion rotation =
      Quaternion::AngleAxis(angle_y_, Vector3::Up()) * Quaternion::AngleAxis(angle_x_, Vector3::Right());
  GetTransform()->SetPosition(LookAt->Position() + rotation * Vector3::Back() * distance_);
  GetTransform()->SetRotation(rotation);
}

}  // namespace RQFrame
