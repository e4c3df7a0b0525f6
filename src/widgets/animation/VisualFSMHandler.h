#pragma once

#include "engine/animation/Animator.h"
#include "foundation/events/EventManager.h"

namespace RQFrame {

/// Tells the game when an animator enters or leaves a state that lists "RQFrame.VisualFSMHandler" among its behaviours.
/// The animator owns it; find it with `Animator::GetBehaviours`.
class VisualFSMHandler : public StateBehaviour {
 public:
  /// Raised with the events "OnStateEnter" and "OnStateExit". Their two parameters are `AnimatorStateInfo`s: of the
  /// state concerned, and of the animator's current one.
  EventOf<EventRaiseEventArgs> _eventRaise;

  void OnStateEnter(Handle<Animator> animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Handle<Animator> animator, const AnimatorStateInfo& state, int layer) override;

 private:
  void Raise(const char* event_name, const AnimatorStateInfo& state, const AnimatorStateInfo& current);
};

}  // namespace RQFrame
