#pragma once

#include "actions/scheduling/CCActionManager.h"
#include "actions/scheduling/CCScheduler.h"
#include "engine/scene/Component.h"

namespace RQAction {

/// Drives the action system: each frame it steps the actions, updates the scheduler and runs the next-frame calls, and
/// after all per-frame hooks it runs the late calls. The system manager adds the only one; all its state is the
/// process's, and can be used before that. Main thread only.
class RQActionBehaviour : public Component {
 public:
  static const std::shared_ptr<CCActionManager>& GetActionManagerInstance();
  static const std::shared_ptr<CCScheduler>& GetSchedulerInstance();

  /// Queue a call for the driver's next turn, or for its next late turn. It is skipped if `target`, which may be null,
  /// has been destroyed by then. When a call throws, those behind it wait for the turn after.
  static void AddNextCall(Handle<EngineObject> target, Action action);
  static void AddLateCall(Handle<EngineObject> target, Action action);

  /// Removes every action, timer and update callback. Queued calls stay.
  static void Clear();

 protected:
  void OnFrame() override;
  void OnLateFrame() override;
};

}  // namespace RQAction
