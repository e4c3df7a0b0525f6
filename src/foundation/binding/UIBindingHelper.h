#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "foundation/binding/BindingHelper.h"

namespace RQFrame {

/// Finds a screen's nodes by name. Whatever cannot be found gives null and a warning, but for a plain miss of `Find`.
/// Main thread only.
class UIBindingHelper {
 public:
  /// Fills every member of the component that carries `BindAttribute`. A member without a value stays as it is.
  static void BindUIComponents(Handle<Component> component);

  /// What a member of that type is given: the scene object, the node, or a component that is added if need be.
  static Handle<EngineObject> BindComponent(Handle<Transform> node, const Type& type, std::string_view nodePath);

  /// A descendant of `node`. The path's first name may lie at any depth, and the rest lies exactly below it. At every
  /// node the direct children are tried first, and then the whole subtree of one child after the other.
  static Handle<Transform> Find(Handle<Transform> node, std::string_view nodePath);

  template <class T>
  static Handle<T> GetComponent(Handle<Transform> node, std::string_view nodePath) {
    const auto found = FindOrWarn(node, nodePath, "GetComponent");
    return found ? found->GetComponent<T>() : nullptr;
  }
  static Handle<Component> GetComponent(Handle<Transform> node, const Type& type, std::string_view nodePath);

  template <class T>
  static Handle<T> GetOrAddComponent(Handle<Transform> node, std::string_view nodePath) {
    return GetOrAddComponent(node, ClassOf<T>(), nodePath).template As<T>();
  }
  static Handle<Component> GetOrAddComponent(Handle<Transform> node, const Type& type, std::string_view nodePath);

 private:
  static Handle<Transform> FindOrWarn(Handle<Transform> node, std::string_view path, std::string_view operation,
                                      const Type* type = nullptr);
};

}  // namespace RQFrame
