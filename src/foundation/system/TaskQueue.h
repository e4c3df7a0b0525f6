#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "base/objects/Delegate.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Main-thread jobs that are too heavy to do all at once, spread over frames. The system manager owns the one queue.
class TaskQueue {
 public:
  /// Any number will do. A smaller one runs earlier, and equal ones run in the order of posting.
  static constexpr int32_t PRIORITY_HIGHEST = 0;
  static constexpr int32_t PRIORITY_NORMAL = 100;
  static constexpr int32_t PRIORITY_LOW = 200;

  /// The job is dropped if `lifeCircleTarget` is null or destroyed when its turn comes. The name only describes it.
  void PostTask(Handle<EngineObject> lifeCircleTarget, std::string name, Action job, int32_t priority);

  /// Gives one job its turn, and further ones until 80 % of a frame has passed since the previous call ended. When a
  /// job throws, the rest wait for the next call.
  void OnLateFrame();

 private:
  struct Task {
    Handle<EngineObject> LifeObject;
    Action Job;
    std::string Name;
  };

  Task TakeNext();

  std::map<int32_t, std::deque<Task>> tasks_by_priority_;  // no queue in it is empty
  double last_run_end_ = 0.0;
};

}  // namespace RQFrame
