#include "stage/camera/CameraShake.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"

namespace RQFrame {
namespace {

constexpr float kJoltSeconds = 0.1f;
constexpr float kRadiusOfAmplitude[] = {0.1f, 0.2f, 0.3f};

}  // namespace

RQ_ENUM(ShakeAmplitude, Slight, Middle, High);

RQ_CLASS(CameraShake, Component)
    .Field("camTransform", &CameraShake::camTransform)
    .Field("shake", &CameraShake::shake)
    .Field("shakeAmount", &CameraShake::shakeAmount)
    .Field("decreaseFactor", &CameraShake::decreaseFactor)
    .Field("originalPos", &CameraShake::originalPos);

void CameraShake::SetShake(float seconds) {
  shake = seconds;
  SetEnabled(true);
}

void CameraShake::SetShake(ShakeAmplitude amplitude) {
  const auto index = static_cast<size_t>(amplitude);
  if (index >= std::size(kRadiusOfAmplitude)) return;
  SetShake(kJoltSeconds);
  decreaseFactor = 1.0f;
  shakeAmount = kRadiusOfAmplitude[index];
}

void CameraShake::SetTarget(Handle<Transform> target) {
  camTransform = target;
  if (target) originalPos = target->LocalPosition();
}

void CameraShake::OnCreated() {
  if (!camTransform) camTransform = GetTransform();
}

void CameraShake::OnEnabled() { SetTarget(camTransform); }

void CameraShake::OnFrame() {
  if (!camTransform) return;
  if (shake > 0) {
    camTransform->SetLocalPosition(originalPos + Random::InsideUnitSphere() * shakeAmount);
    shake -= Time::UnscaledDelta() * decreaseFactor;
  } else {
    shake = 0;
    SetEnabled(false);
  }
}

void CameraShake::OnDisabled() {
  if (camTransform) camTransform->SetLocalPosition(originalPos);
}

}  // namespace RQFrame
