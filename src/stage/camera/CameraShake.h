#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

enum class ShakeAmplitude { Slight, Middle, High };

/// Jitters a transform around its rest position for a while of unscaled time, then puts it back and disables itself.
class CameraShake : public Component {
 public:
  /// The component's own unless set.
  Handle<Transform> camTransform;
  /// The seconds that are left, which run down `decreaseFactor` times as fast as the clock.
  float shake = 0.0f;
  /// The radius.
  float shakeAmount = 0.2f;
  float decreaseFactor = 1.0f;
  /// The rest position, local; taken again whenever the component is enabled or given a target.
  Vector3 originalPos;

  /// Starts shaking.
  void SetShake(float seconds);
  /// Starts a short jolt. A value that is none of the three changes nothing.
  void SetShake(ShakeAmplitude amplitude);
  /// Takes the target's present position as its rest position.
  void SetTarget(Handle<Transform> target);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;
};

}  // namespace RQFrame
