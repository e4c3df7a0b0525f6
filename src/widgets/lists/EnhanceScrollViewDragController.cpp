/*
 * Turns raw touch or mouse input into drag messages for one object. A press picks the target by
 * ray, moves are sent to that target wherever the pointer goes, and a release ends the drag and
 * forgets it. Nothing happens until SetTargetCameraAndMask has supplied a camera.
 */
#include "widgets/lists/EnhanceScrollViewDragController.h"

#include "base/reflection/Register.h"
#include "engine/physics/Physics.h"
#include "widgets/lists/DragEnhanceView.h"

namespace RQFrame {
namespace {

constexpr float kRayLength = 100.0f;

}  // namespace

RQ_CLASS(EnhanceScrollViewDragController, Component);

void EnhanceScrollViewDragController::SetTargetCameraAndMask(Handle<Camera> camera, int mask) {
  camera_ = camera;
  layer_mask_ = mask;
}

Handle<SceneObject> EnhanceScrollViewDragController::RayCast(Handle<Camera> camera, Vector3 screen_point) const {
  const Vector3 point = camera->ScreenToViewportPoint(screen_point);
  // Written as a negated test so that a NaN coordinate is rejected as well.
  if (!(point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f)) return nullptr;
  for (const RayHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(screen_point.XY()), kRayLength, layer_mask_)) {
    if (hit.HitCollider->GetComponent<DragEnhanceView>()) return hit.HitCollider->GetSceneObject();
  }
  return nullptr;
}

void EnhanceScrollViewDragController::ProcessTouchInput() {
  if (Input::TouchCount() == 0) return;
  const Touch touch = Input::GetTouch(0);
  if (touch.Phase == TouchPhase::Began) Press(touch.Position);
  if (touch.Phase == TouchPhase::Moved) Move(touch.Delta);
  if (touch.Phase == TouchPhase::Ended) Release();
}

void EnhanceScrollViewDragController::ProcessMouseInput() {
  const Vector2 position = Input::MousePosition();
  if (Input::GetMouseButtonDown(0)) Press(position);
  // In the frame of the press, Press has just stored this position, so the movement is zero and
  // starts no drag.
  if (Input::GetMouseButton(0)) Move(position - std::exchange(last_position_, position));
  if (Input::GetMouseButtonUp(0)) Release();
}

// A finger also acts as the mouse, so only one of the two may look at a frame.
void EnhanceScrollViewDragController::OnFrame() {
  if (camera_) Input::TouchCount() > 0 ? ProcessTouchInput() : ProcessMouseInput();
}

void EnhanceScrollViewDragController::Press(Vector2 screen_point) {
  // A press that hits nothing leaves the target null, and moves are ignored until the next press.
  target_ = RayCast(camera_, Vector3::FromXY(screen_point, 0.0f));
  last_position_ = screen_point;
}

void EnhanceScrollViewDragController::Move(Vector2 delta) {
  if (!target_) return;
  // The first real movement starts the drag, so a plain click sends neither message. Once started,
  // frames without movement are sent too.
  has_started_ |= delta != Vector2();
  if (has_started_) target_->SendMessage("OnEnhanceViewDrag", delta);
}

void EnhanceScrollViewDragController::Release() {
  const Handle<SceneObject> target = std::exchange(target_, nullptr);
  // The flag is exchanged before the target is tested, so it is reset even when the target no
  // longer exists.
  if (std::exchange(has_started_, false) && target) target->SendMessage("OnEnhaneViewDragEnd");
}

}  // namespace RQFrame
