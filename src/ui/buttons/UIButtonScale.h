#pragma once

#include "ui/pointer/PointerDownUpListener.h"

namespace RQAction {
class CCNode;
}

namespace RQFrame {

/// Shrinks a control while it is pressed, and lets it spring back. From its first frame on it owns the press and
/// release callbacks of its object's `PointerDownUpListener`.
class UIButtonScale : public Component {
 public:
  /// What shrinks; the component's own node unless it has been set by the first frame.
  Handle<Transform> target;
  /// Of the target's x scale at the first press, for both axes.
  float scale = 0.9f;

  void OnPointerDown(Handle<SceneObject> pressed);
  void OnPointerUp(Handle<SceneObject> pressed);

 protected:
  void OnStarted() override;

 private:
  std::shared_ptr<RQAction::CCNode> tween_;
  std::optional<float> rest_scale_;
};

}  // namespace RQFrame
