/*
 * Turns ObjScene a little way each frame, following either gravity or a pointer drag. Both paths
 * work out absolute target angles and end in TurnTo, which limits them before they are written.
 * The gravity path keeps no state, while the drag path measures from the pointer and angles stored
 * at the press.
 */
#include "widgets/input/SceneRotators.h"

#include "base/reflection/Register.h"
#include "engine/EngineLog.h"
#include "engine/input/Input.h"

namespace RQFrame {
namespace {

// Euler angles read back may lie above 180, so 350 becomes -10 before the clamp; clamped as it
// stands, it would jump to the positive limit.
float Limited(float degrees, float limit) {
  return Clamp(degrees > 180.0f ? degrees - 360.0f : degrees, -limit, limit);
}

}  // namespace

RQ_CLASS(SceneRotator, Component)
    .Field("ObjScene", &SceneRotator::ObjScene)
    .Field("sensorMult", &SceneRotator::sensorMult)
    .Field("touchMult", &SceneRotator::touchMult)
    .Field("rotLimit_X", &SceneRotator::rotLimit_X)
    .Field("rotLimit_Y", &SceneRotator::rotLimit_Y)
    .Field("defaultH", &SceneRotator::defaultH)
    .Field("sensorEnable", &SceneRotator::sensorEnable)
    .Method("ShowScene", &SceneRotator::ShowScene)
    .Method("CloseScene", &SceneRotator::CloseScene);
RQ_CLASS(LodingSceneControl, SceneRotator);
RQ_CLASS(SensorRotator, SceneRotator);

void SceneRotator::OnCreated() {
  Gyroscope::SetEnabled(true);
  // Overwrites whatever value the registered field held before creation.
  sensorEnable = Gyroscope::IsAvailable();
}

void SceneRotator::OnStarted() { EngineLog::Info("LodingSceneControl"); }

void SceneRotator::ShowScene() {
  EngineLog::Info("Show");
  ObjScene->SetActive(true);
}

void SceneRotator::CloseScene() {
  Destroy(ObjScene);
  Destroy(GetSceneObject());
  Gyroscope::SetEnabled(false);
}

Vector3 SceneRotator::limitAngle(float x, float y, float z) const {
  return {Limited(x, rotLimit_X), Limited(y, rotLimit_Y), z};
}

void SceneRotator::rotByGSensor() {
  const Vector3 gravity = Gyroscope::Gravity();
  // With the defaults, a gravity.y of -0.5 gives -40 * (-0.5 + 0.3) = 8 degrees about x.
  TurnTo(-sensorMult * (gravity.y - defaultH), -sensorMult * gravity.x);
}

void SceneRotator::rotByTouch() {
  if (Input::GetMouseButtonDown(0) && ObjScene) {
    pointer_at_press_ = Input::MousePosition();
    angles_at_press_ = ObjScene->GetTransform()->LocalEulerAngles();
    is_dragging_ = true;
  }
  // Not only in the frame of the release, which the component misses if it is off just then.
  if (!Input::GetMouseButton(0)) is_dragging_ = false;
  if (!is_dragging_) return;

  // The whole distance since the press is used, not the last frame's, so returning the pointer to
  // where it went down restores the starting angles even after a limit was hit.
  const Vector2 turn = (Input::MousePosition() - pointer_at_press_) * touchMult;
  TurnTo(angles_at_press_.x - turn.y, angles_at_press_.y + turn.x);
}

void SceneRotator::TurnTo(float x, float y) {
  if (ObjScene) ObjScene->GetTransform()->SetLocalEulerAngles(limitAngle(x, y, 0.0f));
}

}  // namespace RQFrame
