#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

enum class SceneMode { Replace, Add };

/// A named set of root objects that are unloaded together. The engine owns the open scenes. Main thread only.
class Scene final : public Object {
 public:
  /// Where new objects go. Before any scene is opened, a nameless one.
  static std::shared_ptr<Scene> Active();
  /// The open scenes in order of opening, then the one of the objects that survive loads.
  static std::vector<std::shared_ptr<Scene>> All();
  static std::vector<Handle<SceneObject>> AllRoots();

  /// Opens an empty scene. `Replace` first unloads the open ones, and makes the new one active.
  static std::shared_ptr<Scene> Open(std::string name, SceneMode mode);

  /// Lets an object's whole tree, from its root down, survive the unloading of its scene.
  static void KeepAcrossLoads(Handle<SceneObject> object);

  /// The components of a class or interface in all scenes.
  template <class T>
  static std::vector<Handle<T>> FindAll(Inactive inactive = Inactive::Skip) {
    return SceneObject::AllAs<T>(FindAll(ClassOf<T>(), inactive));
  }
  template <class T>
  static Handle<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const auto all = FindAll(ClassOf<T>(), inactive);
    return all.empty() ? nullptr : all.front().template As<T>();
  }
  static std::vector<Handle<Component>> FindAll(const Type& type, Inactive inactive = Inactive::Skip);

  /// Scenes are made by `Open`.
  explicit Scene(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  std::vector<Handle<SceneObject>> Roots() const { return {roots_.begin(), roots_.end()}; }

  /// Makes an object the last root of this scene. A detached tree comes to life inside the call.
  void Add(Handle<SceneObject> object);
  /// Adds several at once, so that the hooks of each already find the others.
  void Add(const std::vector<Handle<SceneObject>>& objects);

  /// Destroys the scene's objects now, and closes it.
  void Unload();

 private:
  friend class Transform;

  std::string name_;
  std::vector<std::shared_ptr<SceneObject>> roots_;
};

}  // namespace Engine
