#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Scene.h"
#include "foundation/objects/ReleaseList.h"
#include "foundation/scene/Initable.h"

namespace RQFrame {

/// The base of the framework's and the game's components. It adds a one-time initialisation that fills the members
/// marked with `BindAttribute`, a release list that is released with the component, and destroy callbacks.
///
/// An override of `OnCreated` begins by calling the base's, and one of `OnDestroyed` ends by doing so.
class RQBehaviour : public Component, public IReleaseList, public Initable {
 public:
  /// Binds the marked members and calls `OnInit`, unless that has been done.
  void Init() override;

  /// Set once the destroy callbacks have run.
  bool Destroyed() const { return destroyed_; }

  /// `action` runs at destruction, after the release list has been released. Null is ignored.
  virtual void AddDestroyCall(Action action) { destroy_calls_.Add(std::move(action)); }
  /// Runs the destroy callbacks in order of addition, and forgets them.
  virtual void OnDestroyCall();

  /// The object's name, with "[Not Awake]", "[false]" or "[Destroyed]" unless the component is running.
  std::string ToString() const override;

 protected:
  void OnCreated() override;
  virtual void OnInit() {}
  void OnDestroyed() override;
  void OnDiscarded() override;

  /// The creation hook has run.
  bool Awaked() const { return awaked_; }

  // Look-ups below the component's own node, by the paths of `UIBindingHelper::Find`. Null when the node is missing.

  virtual Handle<Transform> BindTransform(std::string_view nodePath);
  virtual Handle<SceneObject> BindSceneObject(std::string_view nodePath);
  /// Adds the component when the node lacks it.
  virtual Handle<Component> BindComponent(const Type& type, std::string_view nodePath);

  template <class T>
  Handle<T> BindComponent(std::string_view nodePath) {
    return BindComponent(ClassOf<T>(), nodePath).template As<T>();
  }

 private:
  Multicast<void()> destroy_calls_;
  bool awaked_ = false;
  bool destroyed_ = false;
  bool is_init_ = false;
};

}  // namespace RQFrame
