#include "foundation/scene/RQBehaviourClassTool.h"

#include <unordered_map>

#include "base/ProcessWide.h"
#include "base/reflection/Type.h"
#include "foundation/log/Log.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace RQFrame {
namespace {

struct TypeCache : std::unordered_map<std::string, const Type*> {};

}  // namespace

const Type* RQBehaviourClassTool::GetTypeByName(const std::string& fullName) {
  TypeCache& cache = ProcessWide<TypeCache>();
  if (const auto known = cache.find(fullName); known != cache.end()) return known->second;

  const Type* type = Type::Find(fullName);
  if (!type) Log::InfoToFile("[RQBehaviourClassTool] GetTypeByName:" + fullName + " is null");
  return cache[fullName] = type;
}

Handle<Component> RQBehaviourClassTool::AddScriptBehaviourUIPanel(Handle<SceneObject> object,
                                                                  const std::string& className) {
  const Type* type = GetTypeByName(className);
  return type ? SceneObjectExtension::GetOrAddComponent(object, *type) : nullptr;
}

Handle<Component> RQBehaviourClassTool::AddScriptBehaviourUIPanel(Handle<SceneObject> object) {
  return AddScriptBehaviourUIPanel(object, object->Name() + "Behaviour");
}

}  // namespace RQFrame
