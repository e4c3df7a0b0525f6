#pragma once

#include "engine/graphics/drawing/Camera.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Keeps a UI element over an object of the world on the screen, although two cameras draw them. When it has no target,
/// or the target or a camera goes, it logs an error and removes itself.
class FollowBehaviour : public Component {
 public:
  /// The object's component, added when it is missing. Give it a target in the same frame.
  static Handle<FollowBehaviour> Get(Handle<SceneObject> object);
  static void Remove(Handle<SceneObject> object);

  /// The first enabled camera that draws the layer; else null.
  static Handle<Camera> GetCameraByLayer(int layer);

  /// Picks the two cameras by the layers of the two objects. `offset` is in the units of the element's parent.
  void SetTarget(Handle<Transform> target, Vector2 offset = {});
  void UpdateFollow();

 protected:
  void OnLateFrame() override { UpdateFollow(); }

 private:
  static const Registration registration_;

  Handle<Transform> follower_;
  Handle<Camera> follower_camera_;
  Handle<Transform> target_;
  Handle<Camera> target_camera_;
  Vector2 offset_;
};

}  // namespace RQFrame
