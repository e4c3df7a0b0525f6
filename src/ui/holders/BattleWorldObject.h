#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Marks the 3D world of a scene, for the stage to hand to the camera service.
class BattleWorldObject : public Component {
 public:
  /// The one that was created last. It tests false once that one has been destroyed.
  static inline Handle<BattleWorldObject> Instance;

  Handle<SceneObject> WorldRoot;
  Handle<SceneObject> WorldPlane;

 protected:
  void OnCreated() override { Instance = this; }
};

}  // namespace RQFrame
