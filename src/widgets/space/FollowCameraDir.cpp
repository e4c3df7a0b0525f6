/*
 * Copies the camera's world rotation; a main camera, once picked, is kept even if another becomes
 * the main one.
 */
#include "widgets/space/FollowCameraDir.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(FollowCameraDir, Component).Field("CameraTrack", &FollowCameraDir::CameraTrack);

void FollowCameraDir::OnLateFrame() {
  if (!CameraTrack) CameraTrack = Camera::Main();
  if (CameraTrack) GetTransform()->SetRotation(CameraTrack->GetTransform()->Rotation());
}

}  // namespace RQFrame
