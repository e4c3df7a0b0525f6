/*
 * Hands its shake settings to the main camera's CameraShake after a delay, and resets the decrease
 * factor there once the shake time is over. Enabling the component starts one routine that does
 * both.
 */
#include "stage/camera/RQCameraEffectsProxy.h"

#include "base/reflection/Register.h"
#include "engine/graphics/drawing/Camera.h"
#include "stage/camera/CameraShake.h"

namespace RQFrame {

RQ_CLASS(RQCameraEffectsProxy, Component)
    .Field("shakeDelay", &RQCameraEffectsProxy::shakeDelay)
    .Field("shakeTime", &RQCameraEffectsProxy::shakeTime)
    .Field("shakeAmount", &RQCameraEffectsProxy::shakeAmount)
    .Field("decreaseFactor", &RQCameraEffectsProxy::decreaseFactor)
    .Field("bShake", &RQCameraEffectsProxy::bShake)
    .Field("bPostEffects", &RQCameraEffectsProxy::bPostEffects)
    .Field("postEffectDelay", &RQCameraEffectsProxy::postEffectDelay)
    .Field("postEffectLife", &RQCameraEffectsProxy::postEffectLife);

void RQCameraEffectsProxy::OnEnabled() {
  if (Camera::Main()) StartRoutine(ShakeMainCamera());
}

Steps RQCameraEffectsProxy::ShakeMainCamera() {
  co_yield WaitForSeconds(shakeDelay);
  // Looked up after the wait, because the main camera may have changed or gone in the meantime.
  const auto camera = Camera::Main();
  const auto shake = camera ? camera->GetComponent<CameraShake>() : nullptr;
  if (!shake) co_return;

  shake->SetShake(shakeTime);
  shake->shakeAmount = shakeAmount;
  shake->decreaseFactor = decreaseFactor;
  co_yield WaitForSeconds(shakeTime);
  // The shake may have been destroyed while this waited, hence the second test. The factor becomes
  // 1 whatever it was before.
  if (shake) shake->decreaseFactor = 1.0f;
}

}  // namespace RQFrame
