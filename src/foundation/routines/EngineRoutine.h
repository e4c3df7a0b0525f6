#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "foundation/routines/Routine.h"

namespace RQFrame {

/// A routine that the frame loop drives on a component, and small jobs that run in the same way. Each takes its first
/// step inside the call that starts it, and stops when the component is destroyed or its object becomes inactive.
/// Nothing starts on a null or destroyed component, or without a task.
class EngineRoutine : public Routine {
 public:
  using Host = Engine::Handle<Component>;

  /// As a count of `timers`: until the routine is stopped.
  static constexpr int32_t kForever = -1;

  static std::shared_ptr<EngineRoutine> StartRoutine(Host component, Steps iterator,
                                                     ExceptionHandler exceptionHandler = nullptr);

  /// Calls `task` after that many frames, or at once for 0 or less.
  static void ProcessNextFrame(Host component, Action task, int32_t frameDelay = 1);
  /// Calls `task` after that many scaled seconds, or at once for 0 or less.
  static void ProcessDelay(Host component, float delay_time, Action task);
  /// Calls `task` `timers` times, `delay_time` scaled seconds apart; the first time at once, or after `DelayStart`.
  static RoutineHandle ProcessTimerTask(Host component, float delay_time, Action task, int32_t timers);
  static RoutineHandle ProcessTimerTaskWithDelay(Host component, float delay_time, Action task, int32_t timers,
                                                 float DelayStart);
  /// Calls `task` in each frame until it gives true.
  static void ProcessUntil(Host component, Delegate<bool()> task);

  using Routine::Routine;

  /// Stops the routine, or is yielded to wait for its end. Null when nothing was started.
  RoutineHandle Handle;
};

}  // namespace RQFrame
