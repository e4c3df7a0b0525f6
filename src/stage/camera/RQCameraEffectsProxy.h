#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Sets off the main camera's `CameraShake` each time it is enabled: for the template of an explosion, say.
class RQCameraEffectsProxy : public Component {
 public:
  float shakeDelay = 0.0f;
  float shakeTime = 0.0f;
  float shakeAmount = 0.2f;
  float decreaseFactor = 1.0f;

  // Templates may set these; nothing reads them.
  bool bShake = false;
  bool bPostEffects = false;
  float postEffectDelay = 0.0f;
  float postEffectLife = 0.0f;

 protected:
  void OnEnabled() override;

 private:
  Steps ShakeMainCamera();
};

}  // namespace RQFrame
