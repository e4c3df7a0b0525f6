#include "base/objects/Delegate.h"

namespace Engine {

CallbackTarget CallbackTarget::Of(Object& object) {
  CallbackTarget target = Weakly(object);
  if (target.engine_object_.IsNull()) target.strong_ = target.Lock();
  return target;
}

CallbackTarget CallbackTarget::Weakly(Object& object) {
  CallbackTarget target;
  target.weak_ = object.weak_from_this();
  if (target.weak_.expired()) {
    throw InvalidOperationError("a callback's target must come from New(), and be bound after its constructor");
  }
  target.class_ = &object.GetClass();
  target.engine_object_ = Cast<EngineObject>(&object);
  return target;
}

std::shared_ptr<Object> CallbackTarget::Lock() const { return weak_.lock(); }

bool CallbackTarget::operator==(const CallbackTarget& other) const {
  return !weak_.owner_before(other.weak_) && !other.weak_.owner_before(weak_);
}

}  // namespace Engine
