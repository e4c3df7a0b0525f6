/*
 * Keeps at most one staying click component on an object, and adds or destroys it as callbacks
 * come and go.
 */
#include "ui/pointer/ClickBehaviour.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(ClickBehaviour, Component);

void ClickBehaviour::RegisterEventListener(Handle<SceneObject> node, Callback callback) {
  auto behaviour = StayingOn(node);
  if (!behaviour) behaviour = node->AddComponent<ClickBehaviour>();
  behaviour->callbacks_ += std::move(callback);
}

void ClickBehaviour::UnRegisterEventListener(Handle<SceneObject> node, const Callback& callback) {
  const auto behaviour = node ? StayingOn(node) : nullptr;
  if (!behaviour) return;
  behaviour->callbacks_ -= callback;
  if (behaviour->callbacks_) return;
  // Destruction waits for the end of the frame. The mark makes a registration before then add a
  // new component, since callbacks joined to this one would vanish with it.
  behaviour->is_leaving_ = true;
  Destroy(behaviour);
}

Handle<ClickBehaviour> ClickBehaviour::StayingOn(Handle<SceneObject> node) {
  for (const auto& behaviour : node->GetComponents<ClickBehaviour>()) {
    if (!behaviour->is_leaving_) return behaviour;
  }
  return nullptr;
}

}  // namespace RQFrame
