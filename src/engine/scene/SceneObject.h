#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/RectTransform.h"

namespace Engine {

class Scene;

/// A named node of a scene, with a transform and further components. Owned by its parent, or by its scene when it is a
/// root; everyone else holds a `Handle`. Main thread only.
class SceneObject final : public EngineObject {
 public:
  /// A new active object: the last child of `parent`, at its origin, or else a root of the active scene.
  static Handle<SceneObject> Create(std::string name = "New Scene Object", Handle<Transform> parent = nullptr);
  /// The same with a rectangle transform.
  static Handle<SceneObject> CreateRect(std::string name, Handle<Transform> parent = nullptr);
  /// An object outside every scene, owned by the caller: a template, or a tree still being built. Nothing in it is
  /// active, so no hook runs, until it gets a parent in a scene or `Scene::Add` takes it.
  static std::shared_ptr<SceneObject> CreateDetached(std::string name);

  /// The first active object of that name, or at that "a/b" path below any active object named "a".
  static Handle<SceneObject> Find(std::string_view path);
  /// The active object that has had the tag longest.
  static Handle<SceneObject> FindWithTag(std::string_view tag);
  static std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view tag);

  Handle<Transform> GetTransform() const { return transform_; }
  /// Null when the transform is not a rectangle.
  Handle<RectTransform> GetRectTransform() const { return transform_->IsRect() ? transform_ : nullptr; }
  /// Null for a detached object.
  std::shared_ptr<Scene> GetScene() const;

  bool ActiveSelf() const { return active_self_; }
  /// Active, in a scene, and below active objects only.
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  /// The hooks of the object and its descendants run inside the call, parents first.
  void SetActive(bool active);

  /// From 0 to 31.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  static constexpr std::string_view kUntagged = "Untagged";
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);

  /// Adds a component; on an active object `OnCreated` and `OnEnabled` run inside the call. A `RectTransform` turns the
  /// object's own transform into a rectangle. When the component refuses the object: an error line and null.
  template <std::derived_from<Component> T>
  Handle<T> AddComponent() {
    if constexpr (std::derived_from<T, Transform>) {
      return AddComponent(ClassOf<T>()).template As<T>();
    } else {
      const auto component = New<T>();
      return Attach(component) ? component : nullptr;
    }
  }
  /// The same for a registered class. `ArgumentError` when it is not a component.
  Handle<Component> AddComponent(const Type& type);

  /// The transform first, then the rest in order of addition. Copy the list before calling into the components: a
  /// component that is destroyed meanwhile leaves a null in its place.
  const std::vector<std::shared_ptr<Component>>& Components() const;

  // Searches by class or interface. They go through the object itself first; below it, depth first.

  Handle<Component> GetComponent(const Type& type) const;
  Handle<Component> GetComponentInChildren(const Type& type, Inactive inactive = Inactive::Skip) const;
  Handle<Component> GetComponentInParent(const Type& type, Inactive inactive = Inactive::Skip) const;
  std::vector<Handle<Component>> GetComponents(const Type& type) const;
  std::vector<Handle<Component>> GetComponentsInChildren(const Type& type, Inactive inactive = Inactive::Skip) const;

  template <class T>
  Handle<T> GetComponent() const {
    return GetComponent(ClassOf<T>()).template As<T>();
  }
  template <class T>
  Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return GetComponentInChildren(ClassOf<T>(), inactive).template As<T>();
  }
  template <class T>
  Handle<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
    return GetComponentInParent(ClassOf<T>(), inactive).template As<T>();
  }
  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    return AllAs<T>(GetComponents(ClassOf<T>()));
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return AllAs<T>(GetComponentsInChildren(ClassOf<T>(), inactive));
  }

  /// Calls the registered method of that name on each component of an active object, with `argument` if it takes one;
  /// a routine is started. Gives whether any component had the method.
  bool SendMessage(std::string_view method, const Value& argument = {});

  /// Keeps something in memory as long as this object is: a template that its components refer to by handle.
  void Keep(std::shared_ptr<Object> dependency) { kept_.push_back(std::move(dependency)); }
  const std::vector<std::shared_ptr<Object>>& Kept() const { return kept_; }

  /// Deactivates the whole tree, then runs its `OnDestroyed` hooks, parents first.
  void DestroyNow() override;
  /// True from the moment that the object's destruction begins.
  bool IsBeingDestroyed() const { return is_being_destroyed_; }

  /// Objects are made by `Create`.
  SceneObject() = default;
  ~SceneObject() override;

 private:
  friend class Component;
  friend class RectTransform;
  friend class Scene;
  friend class Transform;

  template <class T>
  static std::vector<Handle<T>> AllAs(const std::vector<Handle<Component>>& components) {
    std::vector<Handle<T>> converted;
    converted.reserve(components.size());
    for (const auto& component : components) converted.push_back(component.template As<T>());
    return converted;
  }

  void OnConstructed() override;
  void Place(Handle<Transform> parent);
  bool Attach(const std::shared_ptr<Component>& component);
  void Forget(const Component& component);
  void CloseHoles() const;
  void NotifyComponents(void (Component::*hook)());
  void RefreshActivity();
  void MarkActivity(std::vector<std::shared_ptr<Component>>& affected);
  void EndTree();
  void MarkTreeDestroyed();
  void Unindex();

  Handle<RectTransform> transform_;
  // A destroyed component leaves a hole, so that taking one of a thousand sources off an object costs no more than
  // taking the last. The next walk of the list closes the holes, and so does an addition once they are half of it.
  mutable std::vector<std::shared_ptr<Component>> components_;
  mutable size_t holes_ = 0;
  std::vector<std::shared_ptr<Object>> kept_;
  std::weak_ptr<Scene> scene_;  // of a root
  std::string tag_{kUntagged};
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool is_being_destroyed_ = false;
};

template <class T>
Handle<T> Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
Handle<T> Component::GetComponentInChildren(Inactive inactive) const {
  return owner_->GetComponentInChildren<T>(inactive);
}
template <class T>
Handle<T> Component::GetComponentInParent(Inactive inactive) const {
  return owner_->GetComponentInParent<T>(inactive);
}
template <class T>
std::vector<Handle<T>> Component::GetComponents() const {
  return owner_->GetComponents<T>();
}
template <class T>
std::vector<Handle<T>> Component::GetComponentsInChildren(Inactive inactive) const {
  return owner_->GetComponentsInChildren<T>(inactive);
}

}  // namespace Engine
