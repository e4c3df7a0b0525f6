#include "ui/binding/ObservableObject.h"

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "foundation/binding/ObjectRegistor.h"
#include "foundation/binding/ReflectionExt.h"
#include "ui/binding/ModelBinder.h"

namespace RQFrame {

RQ_CLASS(ObservableObject, Object);

ObjectRegistor::Registry& ObjectRegistor::Models() {
  static Registry registry = std::make_shared<ObjectRegistorEntry>(ClassOf<ObservableObject>());
  return registry;
}

void ObservableObject::OnConstructed() {
  if (!ReflectionExt::HasAttribute<ObjectRegistAttribute>(GetClass())) return;
  if (const auto registry = ObjectRegistor::ModelObjsResistor()) registry->AddInstance(*this);
}

Value ObservableObject::GetValue(std::string_view memberName, const Value& paramater) {
  return is_disposed_ ? Value() : ModelBinder(this).GetValue(memberName, paramater);
}

void ObservableObject::Send(int32_t id, std::string_view name, const Value& value) {
  // Those who have yet to hear of an earlier change to this member must not be left with its outdated value.
  for (ObservableMessage* earlier : under_way_) {
    if (earlier->ID == id && earlier->Name == name) earlier->Value = value;
  }
  const auto observers = observers_.Snapshot();
  if (!observers) return;

  // As the sender, the model outlives an observer that drops it.
  ObservableMessage message{.Sender = weak_from_this().lock(), .ID = id, .Name = std::string(name), .Value = value};
  under_way_.push_back(&message);
  const ScopeExit sent([this] { under_way_.pop_back(); });
  for (const auto& observer : *observers) {
    if (is_disposed_) return;
    observer(message);
  }
}

}  // namespace RQFrame
