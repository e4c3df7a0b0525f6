#include "foundation/scene/SceneObjectExtension.h"

#include "foundation/scene/ScriptBehaviourBinder.h"

namespace RQFrame {

Handle<Component> SceneObjectExtension::GetOrAddComponent(Handle<SceneObject> object, const Type& type) {
  const Handle<Component> existing = object->GetComponent(type);
  return InitIf(true, existing ? existing : object->AddComponent(type));
}

Handle<Component> SceneObjectExtension::InitIf(bool wanted, Handle<Component> component) {
  if (auto* initable = wanted ? Cast<Initable>(component.Get()) : nullptr) initable->Init();
  return component;
}

Handle<Component> SceneObjectExtension::FindScript(Handle<SceneObject> object, const Type& type) {
  if (!object) return nullptr;
  if (const auto attached = object->GetComponent(type)) return attached;
  if (const auto binder = object->GetComponent<ScriptBehaviourBinder>()) binder->BindScript();
  return object->GetComponent(type);
}

}  // namespace RQFrame
