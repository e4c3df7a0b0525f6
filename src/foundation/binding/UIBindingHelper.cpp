#include "foundation/binding/UIBindingHelper.h"

#include "foundation/binding/ReflectionExt.h"
#include "foundation/log/Log.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/scene/SceneObjectUtils.h"

namespace RQFrame {
namespace {

/// Tries every child that is named `head`, where the scene graph's own look-up would stop at the first.
Handle<Transform> FindNode(const Transform& node, std::string_view head, std::string_view rest) {
  for (const auto& child : node.ChildObjects()) {
    if (child->Name() != head) continue;
    if (const auto found = child->GetTransform()->Find(rest)) return found;
  }
  for (const auto& child : node.ChildObjects()) {
    if (const auto found = FindNode(*child->GetTransform(), head, rest)) return found;
  }
  return nullptr;
}

}  // namespace

void UIBindingHelper::BindUIComponents(Handle<Component> component) {
  for (const MemberAttributeInfo& info : BindingHelper::GetMemberInfosWithAttribute(component->GetClass())) {
    const auto* bind = info.GetAttribute<BindAttribute>();
    if (!bind) continue;
    const Member& member = *info.memberInfo;
    const auto value = BindComponent(component->GetTransform(), ReflectionExt::GetMemberType(member), bind->name);
    if (value) ReflectionExt::SetMemberValue(member, component, value);
  }
}

Handle<EngineObject> UIBindingHelper::BindComponent(Handle<Transform> node, const Type& type,
                                                    std::string_view nodePath) {
  if (type == ClassOf<SceneObject>() || type == ClassOf<Transform>()) {
    const auto found = FindOrWarn(node, nodePath, "BindComponent");
    if (found && type == ClassOf<SceneObject>()) return found->GetSceneObject();
    return found;
  }
  if (type.IsA(ClassOf<Component>())) return GetOrAddComponent(node, type, nodePath);

  Log::Warning(Format("[UIBindingHelper] BindComponent Warning {0} 添加绑定组件类型异常：{1} nodePath：{2}",
                      node->Name(), type.FullName(), nodePath));
  return nullptr;
}

Handle<Transform> UIBindingHelper::Find(Handle<Transform> node, std::string_view nodePath) {
  if (nodePath.empty()) {
    Log::Warning(Format("[UIBindingHelper] Find Warning 获取节点路径为空！transform:{0} nodePath:{1}", node, nodePath));
    return nullptr;
  }
  const size_t slash = nodePath.find('/');
  if (slash == std::string_view::npos) return SceneObjectUtils::FindChildByName(node, nodePath);
  return FindNode(*node, nodePath.substr(0, slash), nodePath.substr(slash + 1));
}

Handle<Component> UIBindingHelper::GetComponent(Handle<Transform> node, const Type& type, std::string_view nodePath) {
  const auto found = FindOrWarn(node, nodePath, "GetComponent Type");
  return found ? found->GetSceneObject()->GetComponent(type) : nullptr;
}

Handle<Component> UIBindingHelper::GetOrAddComponent(Handle<Transform> node, const Type& type,
                                                     std::string_view nodePath) {
  const auto found = FindOrWarn(node, nodePath, "GetOrAddComponent", &type);
  return found ? SceneObjectExtension::GetOrAddComponent(found->GetSceneObject(), type) : nullptr;
}

Handle<Transform> UIBindingHelper::FindOrWarn(Handle<Transform> node, std::string_view path, std::string_view operation,
                                              const Type* type) {
  const auto found = Find(node, path);
  if (!found) {
    Log::Warning(Format("[UIBindingHelper] {0} Warning 获取节点失败！transform:{1}{2} nodePath:{3}", operation,
                        node->Name(), type ? " type:" + type->FullName() : "", path));
  }
  return found;
}

}  // namespace RQFrame
