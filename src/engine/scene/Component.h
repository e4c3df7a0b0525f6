#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/objects/Delegate.h"
#include "base/values/Value.h"
#include "engine/loop/RunningRoutine.h"
#include "engine/scene/Destruction.h"

namespace Engine {

class RectTransform;
class SceneObject;
class Transform;

enum class Inactive { Skip, Include };

/// A piece of behaviour on a scene object. Made by `SceneObject::AddComponent` and owned by that object; everyone else
/// holds a `Handle`. Main thread only.
///
/// A hook may add, disable and destroy anything, its own component included. An exception that leaves a hook goes to
/// the engine's log. Include "engine/scene/Scene.h" for the whole scene graph.
class Component : public EngineObject {
 public:
  Handle<SceneObject> GetSceneObject() const { return owner_; }
  Handle<Transform> GetTransform() const;
  /// Null when the object's transform is not a rectangle.
  Handle<RectTransform> GetRectTransform() const;

  /// A component goes by the name of its scene object.
  const std::string& Name() const override;
  void SetName(std::string name) override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Created, enabled, and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return is_running_; }

  // The searches of `SceneObject`, from this component's object.
  template <class T>
  Handle<T> GetComponent() const;
  template <class T>
  Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  Handle<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<Handle<T>> GetComponents() const;
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

  /// Runs the first step now and the rest in later frames, until the component is destroyed or its object becomes
  /// inactive; disabling the component does not stop it. On an inactive object: an error line and null.
  RoutineHandle StartRoutine(Steps steps);
  /// The same for a registered method that returns `Steps`; it gets `argument` if it takes one.
  RoutineHandle StartRoutineByName(std::string_view method, const Value& argument = {});
  /// Null is ignored.
  void StopRoutine(const RoutineHandle& routine);
  void StopRoutineByName(std::string_view method);
  void StopAllRoutines();

  void DestroyNow() override;

  /// Notes which per-frame hooks the class overrides, so that the others cost nothing.
  template <class Final>
  static void NoteFinalClass(Component& component) {
    // A hook that the class leaves alone is still this one's empty version. One that this class cannot see, because the
    // class overrides it where only it has access, counts as overridden.
    using Empty = void (Component::*)();
    constexpr bool kKeepsPhysicsStep = requires { requires std::same_as<decltype(&Final::OnPhysicsStep), Empty>; };
    constexpr bool kKeepsFrame = requires { requires std::same_as<decltype(&Final::OnFrame), Empty>; };
    constexpr bool kKeepsLateFrame = requires { requires std::same_as<decltype(&Final::OnLateFrame), Empty>; };
    component.has_hook_ = {!kKeepsPhysicsStep, !kKeepsFrame, !kKeepsLateFrame};
  }

 protected:
  /// Lets a component refuse an object, for instance one that has its like already.
  virtual bool CanAttachTo(const SceneObject&) const { return true; }
  /// Inside `AddComponent`, even on an inactive object: the place to add what the component cannot do without.
  virtual void OnAttached() {}

  /// Once, when the component is first on an active object, enabled or not. A template's fields have been set.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before the first per-frame hook.
  virtual void OnStarted() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisabled() {}
  /// Handles to the component, and to everything that goes with it, are still live.
  virtual void OnDestroyed() {}
  /// In place of `OnDestroyed` when `OnCreated` never ran.
  virtual void OnDiscarded() {}

  // For created components on active objects, enabled or not.

  /// The object or one of its ancestors has another parent.
  virtual void OnParentChanged() {}
  /// A direct child has come, gone or changed its place.
  virtual void OnChildrenChanged() {}
  /// The object's rectangle has another size or pivot, perhaps because an ancestor's has.
  virtual void OnRectChanged() {}

 private:
  friend class ComponentSchedule;
  friend class RectTransform;
  friend class SceneObject;
  friend class Transform;

  enum class Stage : uint8_t { Attached, Creating, Created, Started, Ended };
  static constexpr size_t kPerFrameHooks = 3;

  RoutineHandle Start(Steps steps, std::string name);
  /// Runs whichever of the creation, enable and disable hooks the object's state now calls for.
  void Reconcile();
  /// Disables the component for good and runs its last hook.
  void End();
  void Notify(void (Component::*hook)());

  Handle<SceneObject> owner_;
  Stage stage_ = Stage::Attached;
  bool enabled_ = true;
  bool is_running_ = false;
  std::array<bool, kPerFrameHooks> has_hook_{};
  std::array<int32_t, kPerFrameHooks> schedule_place_{-1, -1, -1};
  int32_t list_place_ = 0;  // in its object's list of components
  std::vector<RoutineHandle> routines_;
};

}  // namespace Engine
