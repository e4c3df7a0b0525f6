/*
 * Tracks a press from pointer down to pointer up and asks both conditions every frame in between.
 * All results go through `Report`, which passes on changes only.
 */
#include "widgets/input/PressBehaviour.h"

#include "base/reflection/Register.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace RQFrame {

RQ_CLASS(PressBehaviour, Component, IPointerDownHandler, IPointerUpHandler)
    .Property("isPressConditionReady", &PressBehaviour::isPressConditionReady);

Handle<PressBehaviour> PressBehaviour::Get(Handle<SceneObject> object) {
  return SceneObjectExtension::GetOrAddComponent<PressBehaviour>(object);
}

void PressBehaviour::Remove(Handle<SceneObject> object) { Destroy(object->GetComponent<PressBehaviour>()); }

void PressBehaviour::Init(Callback callback, float pressTime, float pressPower) {
  callback_ = std::move(callback);
  duration_.Init(pressTime);
  pressure_.Init(pressPower);
}

bool PressBehaviour::CheckIsPressConditionReady() const {
  return duration_.CheckIsConditionReady() && pressure_.CheckIsConditionReady();
}

void PressBehaviour::OnPointerDown(const PointerEventData&) {
  is_pressed_ = true;
  // A second finger does not restart the clock.
  if (!duration_.CheckIsStartPress()) duration_.StartPress();
}

void PressBehaviour::OnFrame() {
  if (is_pressed_) Report(CheckIsPressConditionReady());
}

void PressBehaviour::EndPress() {
  is_pressed_ = false;
  // Without a start time the press cannot count as ready until the next pointer down.
  duration_.ResetPress();
  Report(false);
}

void PressBehaviour::Report(bool ready) {
  // The new value is stored before the call, so the callback already reads it from
  // `isPressConditionReady`.
  if (std::exchange(is_ready_, ready) != ready && callback_) callback_(GetSceneObject(), ready);
}

}  // namespace RQFrame
