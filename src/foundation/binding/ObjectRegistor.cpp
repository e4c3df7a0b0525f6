#include "foundation/binding/ObjectRegistor.h"

#include "engine/EngineLog.h"
#include "foundation/binding/Cammand.h"
#include "foundation/binding/ReflectionExt.h"

namespace RQFrame {

void ObjectRegistorEntry::AddInstance(Object& object) {
  if (!object.IsA(type_)) return;
  const std::string& name = object.GetClass().Name();
  if (objects_.contains(name)) EngineLog::Warning("has exist same key in dictionay " + name);
  objects_[name] = object.weak_from_this();
}

void ObjectRegistorEntry::RemoveInstance(const Object& object) {
  if (!object.IsA(type_)) return;
  const std::string& name = object.GetClass().Name();
  if (Find(name).get() == &object) objects_.erase(name);
}

std::shared_ptr<Object> ObjectRegistorEntry::Find(std::string_view name) {
  const auto found = objects_.find(name);
  if (found == objects_.end()) return nullptr;
  auto object = found->second.lock();
  if (object && !Value(object).IsDestroyed()) return object;
  objects_.erase(found);
  return nullptr;
}

ObjectRegistor::Registry ObjectRegistor::CommandRegistryFor(const Object& object) {
  return ReflectionExt::HasAttribute<ObjectRegistAttribute>(object.GetClass()) ? CmdObjsResistor() : nullptr;
}

ObjectRegistor::Registry& ObjectRegistor::Commands() {
  static Registry registry = std::make_shared<ObjectRegistorEntry>(ClassOf<ICammandProvider>());
  return registry;
}

}  // namespace RQFrame
