#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Destroys an effect's object when its time is up, and at once whenever the component is disabled or the object
/// deactivated. Such an object cannot be pooled.
class FXLifeTime : public Component {
 public:
  /// Otherwise the time is never up.
  bool autoDestory = true;
  /// In scaled seconds, from the first frame.
  float lifeTime = 10.0f;

 protected:
  void OnStarted() override;
  void OnDisabled() override { Engine::DestroyNow(GetSceneObject()); }

 private:
  Steps DestroyLater();
};

}  // namespace RQFrame
