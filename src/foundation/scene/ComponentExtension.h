#pragma once

#include "foundation/scene/SceneObjectExtension.h"

namespace RQFrame {

struct ComponentExtension {
  /// `SceneObjectExtension::GetOrAddComponent` on the component's scene object.
  template <class T>
  static Handle<T> GetOrAddComponent(Handle<Component> component) {
    return SceneObjectExtension::GetOrAddComponent<T>(component->GetSceneObject());
  }
};

}  // namespace RQFrame
