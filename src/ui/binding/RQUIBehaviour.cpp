/*
 * Fills a script's marked members with widgets, and hands models to the binders below it. Creation
 * runs the fill once: it takes the class's marked members from a cache and looks each name up in
 * the root's `SceneObjectList` or in the tree. `SetBindersModel` is a separate path that compares
 * each binder's `ModelFullName` with the model's chain of classes.
 */
#include "ui/binding/RQUIBehaviour.h"

#include <unordered_map>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "ui/binding/RQModelBinder.h"
#include "ui/binding/SceneObjectList.h"

namespace RQFrame {
namespace {

struct MarkedMember {
  const Member* Target;
  std::string ObjectName;
};

/// Listed once for each class, since a list may make dozens of items of one class in a frame.
const std::vector<MarkedMember>& MarkedMembersOf(const Type& type) {
  auto& known = ProcessWide<std::unordered_map<const Type*, std::vector<MarkedMember>>>();
  // `try_emplace` stores an empty list on the first visit, so a class without marked members is
  // remembered too and not scanned again.
  const auto [entry, is_new] = known.try_emplace(&type);
  if (!is_new) return entry->second;
  for (const Member* member : type.Members()) {
    const auto* mark = member->FindAnnotation<UIObjectAttribute>();
    if (mark && member->Kind() != MemberKind::Method) entry->second.push_back({member, mark->ObjectName});
  }
  return entry->second;
}

Value ObjectOrComponent(Handle<SceneObject> object, const Type& wanted) {
  return wanted == ClassOf<SceneObject>() ? Value(object) : Value(object->GetComponent(wanted));
}

}  // namespace

RQ_CLASS(RQUIBehaviour, RQRegistBehaviour);

void RQUIBehaviour::InitObjectProperty() {
  // The flag goes up before the fill, so a nested call returns at once, and a fill that throws is
  // not repeated.
  if (!std::exchange(property_inited_, true)) InitObjectProperty(this, GetSceneObject());
}

void RQUIBehaviour::InitObjectProperty(const Value& obj, Handle<SceneObject> root) {
  if (obj.IsNull()) throw ArgumentNullError("obj");
  const auto list = root->GetComponent<SceneObjectList>();
  for (const auto& [member, name] : MarkedMembersOf(*obj.GetType())) {
    const auto found = list ? list->Find(name) : GetChild(root->GetTransform(), name);
    if (found) member->Set(obj, ObjectOrComponent(found, member->ValueType()));
  }
}

Handle<Transform> RQUIBehaviour::FindTransform(Handle<Transform> root, std::string_view name) {
  return SceneObjectUtils::FindChildByName(root, name);
}

Handle<SceneObject> RQUIBehaviour::GetChild(Handle<Transform> root, std::string_view name) {
  return SceneObjectUtils::FindChildByName(root->GetSceneObject(), name);
}

void RQUIBehaviour::SetBindersModel(const std::shared_ptr<IObservableModel>& model) {
  if (!model) throw ArgumentNullError("model");
  const IObservableModel& instance = *model;
  // `typeid` of a reference to a polymorphic object gives its dynamic class, so matching starts at
  // the model's most derived class and not at the interface.
  const Type& type = ClassOf(typeid(instance));
  for (const auto& binder : GetComponentsInChildren<RQModelBinder>(Inactive::Include)) {
    if (binder && IsSameModel(binder->ModelFullName, type)) binder->SetModel(model);
  }
}

bool RQUIBehaviour::IsSameModel(std::string_view binderModelFullName, const Type& setModelType) {
  // The loop ends at the class that has no base, before its name is compared.
  for (const Type* type = &setModelType; type->Base(); type = type->Base()) {
    if (type->FullName() == binderModelFullName) return true;
  }
  return false;
}

void RQUIBehaviour::OnCreated() {
  RQRegistBehaviour::OnCreated();
  InitObjectProperty();
}

}  // namespace RQFrame
