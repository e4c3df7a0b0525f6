#include "foundation/scene/DestroyListener.h"

#include "base/reflection/Register.h"
#include "foundation/scene/SceneObjectUtils.h"

namespace RQFrame {

RQ_CLASS(DestroyListener, Component);

void DestroyListener::ListenerObj::Dispose() const {
  if (owner) owner->RemoveDestroyListener(action);
}

DestroyListener::ListenerObj DestroyListener::ListenerDestroy(Handle<SceneObject> object, Action callback) {
  const auto listener = SceneObjectUtils::getDestroyListener(object, true);
  return {listener, listener->AddDestroyListener(std::move(callback))};
}

Action DestroyListener::AddDestroyListener(Action callback) {
  on_destroy_.Add(callback);
  return callback;
}

void DestroyListener::ClearDelegateByTargetType(const Type& type) {
  on_destroy_.RemoveIf([&](const Action& action) { return action.TargetClass() && action.TargetClass()->IsA(type); });
}

}  // namespace RQFrame
