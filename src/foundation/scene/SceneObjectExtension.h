#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Gets and adds components, and calls `Init` on those that are `Initable`, which is how a component on an inactive
/// object becomes ready for use. Main thread only.
class SceneObjectExtension {
 public:
  /// Initialises only a component that it adds.
  template <class T>
  static Handle<T> GetOrAddComponent(Handle<SceneObject> object) {
    const Handle<T> existing = object->GetComponent<T>();
    return existing ? existing : AddComponent<T>(object, true);
  }

  /// The same for a registered class, but this form initialises an existing component too.
  static Handle<Component> GetOrAddComponent(Handle<SceneObject> object, const Type& type);

  // With `useBind`, these initialise what they give.

  template <class T>
  static Handle<T> GetComponent(Handle<SceneObject> object, bool useBind) {
    return InitIf(useBind, object->GetComponent(ClassOf<T>())).template As<T>();
  }

  template <class T>
  static Handle<T> AddComponent(Handle<SceneObject> object, bool useBind) {
    return InitIf(useBind, object->AddComponent<T>()).template As<T>();
  }

  /// Also finds a script that the object's `ScriptBehaviourBinder` has yet to attach. Null for a destroyed object.
  template <class T>
  static Handle<T> GetScriptComponent(Handle<SceneObject> object, bool useBind = true) {
    return InitIf(useBind, FindScript(object, ClassOf<T>())).template As<T>();
  }

 private:
  static Handle<Component> InitIf(bool wanted, Handle<Component> component);
  static Handle<Component> FindScript(Handle<SceneObject> object, const Type& type);
};

struct EngineObjectExtension {
  /// True for a destroyed object too.
  static bool IsNull(Handle<EngineObject> object) { return !object; }
};

}  // namespace RQFrame
