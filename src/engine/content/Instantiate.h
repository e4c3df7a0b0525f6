#pragma once

#include <concepts>
#include <memory>

#include "engine/content/Asset.h"
#include "engine/scene/Scene.h"

// Copies are made through the class registry: each stored member is taken over, plain objects deeply and assets by
// reference, and a reference to something inside the original comes to point at its counterpart in the copy.

namespace Engine {

/// A copy of a scene object's tree under the same name, outside every scene. No hook but `OnAttached` runs.
std::shared_ptr<SceneObject> CloneDetached(const SceneObject& original);

namespace Detail {
Handle<EngineObject> Instantiate(Handle<EngineObject> original, Handle<Transform> parent, Placement placement);
std::shared_ptr<Asset> Clone(const Asset& original);
}  // namespace Detail

/// Copies a template or a live object, with all below it, as the last child of `parent` or else as a root of the active
/// scene, and names it "Name(Clone)". The copy's hooks run once all its members are set. Of a component, the whole
/// object is copied and the counterpart given. `ArgumentError` for a null or destroyed original.
template <class T>
Handle<T> Instantiate(Handle<T> original, Handle<Transform> parent = nullptr,
                      Placement placement = Placement::KeepLocal) {
  return Detail::Instantiate(original, parent, placement).template As<T>();
}

template <class T>
Handle<T> Instantiate(const std::shared_ptr<T>& original, Handle<Transform> parent = nullptr,
                      Placement placement = Placement::KeepLocal) {
  return Instantiate(Handle<T>(original), parent, placement);
}

/// A new asset with the stored members of `original`, named "Name(Clone)".
template <std::derived_from<Asset> T>
std::shared_ptr<T> Clone(const T& original) {
  return Cast<T>(Detail::Clone(original));
}

}  // namespace Engine
