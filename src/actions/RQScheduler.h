#pragma once

#include "actions/scheduling/ICCSelectorProtocol.h"
#include "base/values/Value.h"

namespace Engine {
class SceneObject;
}

namespace RQAction {
class CCNode;
}

/// Delayed and repeated calls that end with a scene object. They go by scaled time, counted from the scheduler's next
/// update, and a callback that throws is logged and not called again. Main thread only.
///
/// For a null or destroyed object the timer runs on the system manager's object. Without a system manager either,
/// nothing is scheduled and the handle is null.
struct RQScheduler {
  using Owner = Engine::Handle<Engine::SceneObject>;

  /// One timer, for `unschedule`. Letting go of it does not end the timer.
  struct Handler : Engine::Object {
    std::shared_ptr<RQAction::CCNode> node;
    RQAction::CCSelector selector;
  };

  /// One call.
  static std::shared_ptr<Handler> delay(Owner owner, float seconds, Engine::Action callback);
  static std::shared_ptr<Handler> delay(Owner owner, float seconds, RQAction::CCSelector callback);
  /// A call every `interval`, for ever.
  static std::shared_ptr<Handler> timer(Owner owner, float interval, Engine::Action callback);
  static std::shared_ptr<Handler> timer(Owner owner, float interval, RQAction::CCSelector callback);
  /// `times` + 1 calls, or endless ones when it is negative. The first comes after `delay` if that is above 0.
  static std::shared_ptr<Handler> schedule(Owner owner, float delay, float interval, int times,
                                           RQAction::CCSelector callback);
  /// Ends the timer of a `Handler`, and ignores anything else.
  static void unschedule(const Engine::Value& handle);

  /// A call at the action driver's next turn, or after this frame's per-frame hooks. Unlike a timer it is dropped when
  /// its object has been destroyed, even before this call.
  static void nextFrame(Owner owner, Engine::Action callback);
  static void late(Owner owner, Engine::Action callback);

  /// Ends every timer and action of the object's node, and forgets the node.
  static void clear(Owner owner);
  /// The node that the object's timers are filed under.
  static std::shared_ptr<RQAction::CCNode> GetNode(Owner owner);
};
