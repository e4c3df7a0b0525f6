#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Saves draw calls: in its first frame it replaces the meshes of all active objects, from its own down, by one mesh
/// that is drawn with the first material among them. Their objects are deactivated.
class CombineChildrenMeshes : public Component {
 public:
  /// The result: a root of the scene, at the origin. It does not follow this object, nor go with it.
  Handle<SceneObject> combineSceneObj;

  void CombineMeshs();

 protected:
  void OnStarted() override { CombineMeshs(); }
};

}  // namespace RQFrame
