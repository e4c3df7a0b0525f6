#pragma once

#include "engine/scene/SceneObject.h"

// Searches among the components that are active and enabled. They allocate nothing, so a frame may use them freely.

namespace Engine {

/// The first running component of class or interface `T` on the object; else null.
template <class T>
T* FindRunning(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (T* found = Cast<T>(component.get())) return found;
  }
  return nullptr;
}

/// Visits each running `T` of the object, in component order. A visit may add and destroy components.
template <class T>
void ForEachRunning(const SceneObject& object, const std::invocable<T&> auto& visit) {
  const auto& components = object.Components();
  // Ids grow in component order, so the last one visited marks the place however the list changes.
  const uint64_t newest = components.back()->InstanceId();
  uint64_t visited = 0;
  for (size_t index = 0; index < components.size(); ++index) {
    if (!components[index]) continue;  // destroyed by a visit
    Component& component = *components[index];
    if (component.InstanceId() <= visited || component.InstanceId() > newest) continue;
    T* found = component.IsActiveAndEnabled() ? Cast<T>(&component) : nullptr;
    if (!found) continue;
    visited = component.InstanceId();
    visit(*found);
    index = 0;  // the transform: the search starts over behind it
  }
}

}  // namespace Engine
