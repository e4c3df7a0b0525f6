#pragma once

#include <set>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {

class Animator;

/// A way out of a state. It is taken when all that it asks for holds.
struct AnimatorTransition {
  std::string To;
  /// A boolean parameter that must have the value `Is`; empty for none.
  std::string When;
  bool Is = true;
  /// Waits until the state's clip has run through once.
  bool AtEnd = false;
};

struct AnimatorState {
  std::string Name;
  std::shared_ptr<AnimationClip> Clip;
  std::vector<AnimatorTransition> Transitions;
  /// Full names of `StateBehaviour` classes. Each animator makes its own objects of them.
  std::vector<std::string> Behaviours;
};

/// A state machine of clips. It begins in its first state.
class AnimatorController final : public Asset {
 public:
  std::vector<AnimatorState> States;
};

struct AnimatorStateInfo {
  std::string Name;
  /// How many times the clip has run through.
  float NormalizedTime = 0.0f;

  bool IsName(std::string_view name) const { return Name == name; }
  bool operator==(const AnimatorStateInfo&) const = default;
};

/// Code that hears of an animator's state. When a state is left, the animator's current state is already the next.
class StateBehaviour : public Object {
 public:
  virtual void OnStateEnter(Handle<Animator>, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateUpdate(Handle<Animator>, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateExit(Handle<Animator>, const AnimatorStateInfo&, int /*layer*/) {}
};

/// Runs a controller on its own object, on one layer (0), changing state at most once a frame. Main thread only.
class Animator final : public Animated {
 public:
  const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
  /// Starts afresh, with new behaviours.
  void SetController(std::shared_ptr<AnimatorController> controller);

  /// Goes to that state in the next update; an unknown name gets a warning.
  void Play(std::string_view state);
  /// Nameless before the first update.
  AnimatorStateInfo CurrentState(int layer = 0) const;

  /// A parameter is false until it is set.
  bool GetBool(std::string_view parameter) const { return true_parameters_.contains(parameter); }
  void SetBool(std::string_view parameter, bool value);

  /// The behaviours of a class, over all states in order.
  template <std::derived_from<StateBehaviour> T>
  std::vector<std::shared_ptr<T>> GetBehaviours() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& [state, behaviour] : behaviours_) {
      if (auto wanted = Cast<T>(behaviour)) found.push_back(std::move(wanted));
    }
    return found;
  }

 protected:
  void Advance(float seconds) override;

 private:
  using Notice = void (StateBehaviour::*)(Handle<Animator>, const AnimatorStateInfo&, int);

  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorState* NextState();
  void Enter(const AnimatorState& state);
  void Tell(const AnimatorState* state, Notice notice, const AnimatorStateInfo& info);

  std::shared_ptr<AnimatorController> controller_;
  std::vector<std::pair<const AnimatorState*, std::shared_ptr<StateBehaviour>>> behaviours_;
  std::set<std::string, std::less<>> true_parameters_;
  const AnimatorState* state_ = nullptr;  // these point into the controller
  const AnimatorState* requested_ = nullptr;
  float time_ = 0.0f;
};

}  // namespace Engine
