#pragma once

#include "actions/nodes/CCNodeRGBA.h"
#include "engine/scene/SceneObject.h"

namespace RQFrame {

/// Fades its object with a cubic ease-in, and then lets the object's image take pointer input. Enabling sets the
/// opacity to `_from`.
class UIImageAlphaEffect : public Component {
 public:
  float _time = 0.5f;
  uint8_t _from = 0;
  uint8_t _to = 128;
  /// Whether each enabling starts a fade by itself. The first waits for the first frame, so that whoever has just
  /// made the object can call `StartFade` in its place.
  bool isExuteInTemplate = true;

  /// Fades from the current opacity; `from` only holds for later enablings, which then start no fade by themselves.
  void StartFade(float time, uint8_t to, uint8_t from);
  void RunFadeAction();
  void ActionEnd(const std::shared_ptr<RQAction::CCNode>& node);
  /// Stops the fades. Nothing else does, not even the component's destruction.
  void Destroy() { node_->StopAllActions(); }

 protected:
  void OnEnabled() override;
  void OnStarted() override;

 private:
  std::shared_ptr<RQAction::CCNodeRGBA> node_ = New<RQAction::CCNodeRGBA>();
  bool has_started_ = false;
};

}  // namespace RQFrame
