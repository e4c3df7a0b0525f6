#pragma once

#include "ui/pointer/PressTimer.h"

namespace RQFrame {

/// Reports the press and the release of its object, and once in between when the press outlasts the click time.
class PointerDownUpListener : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  using Callback = Delegate<void(Handle<SceneObject> object)>;

  Callback pointerDownAction;
  Callback pointerUpAction;
  Callback pointerLongAction;

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

 protected:
  void OnFrame() override;
  /// The release would go unheard.
  void OnDisabled() override { timer_.Release(); }

 private:
  PressTimer timer_;
};

}  // namespace RQFrame
