#pragma once

#include "engine/ui/events/EventHandlers.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Reports the clicks of its object. It comes with the first callback, and goes at the end of the frame in which the
/// last one is taken out. Main thread only.
class ClickBehaviour : public Component, public IPointerClickHandler {
 public:
  using Callback = Delegate<void(Handle<SceneObject> object, const PointerEventData& event)>;

  /// A callback that is added twice is called twice.
  static void RegisterEventListener(Handle<SceneObject> node, Callback callback);
  /// Takes out the most recent addition of the callback.
  static void UnRegisterEventListener(Handle<SceneObject> node, const Callback& callback);

  void OnPointerClick(const PointerEventData& event) override { callbacks_(GetSceneObject(), event); }

 private:
  /// The object's one that is not about to be destroyed; else null.
  static Handle<ClickBehaviour> StayingOn(Handle<SceneObject> node);

  Multicast<void(Handle<SceneObject>, const PointerEventData&)> callbacks_;
  bool is_leaving_ = false;
};

}  // namespace RQFrame
