#include "ui/binding/RQEngineEventBinder.h"

#include "base/reflection/Register.h"

namespace RQFrame {
namespace {

/// Only an object or a text can come twice. A number that is sent again is news again: the same damage, dealt twice.
bool IsSameThing(const Value& old_value, const Value& value) {
  return old_value == value && (value.GetType()->IsReference() || value.Is<std::string>());
}

}  // namespace

RQ_CLASS(RQEngineEventBinder, RQModelBinder).Field("EventBinding", &RQEngineEventBinder::EventBinding);

void RQEngineEventBinder::Init() {
  if (!EventBinding) throw NullReferenceError("the event binding is null");
  if (std::exchange(IsInit, true)) return;
  old_value_ = nullptr;
  EventBinding->Action = Bind(this, &RQEngineEventBinder::HandleEvent);
  EventBinding->Filters = BindingFilter::Properties;
}

void RQEngineEventBinder::OnCreated() {
  RQModelBinder::OnCreated();
  Init();
}

void RQEngineEventBinder::HandleEvent(const Value& value) {
  if (!old_value_.IsNull() && !IsSameThing(old_value_, value)) GetSceneObject()->SendMessage("PlayAnim");
  old_value_ = value;
}

}  // namespace RQFrame
