#pragma once

#include "base/objects/Delegate.h"

namespace Engine {

/// The thread on which the stand-ins answer, as Java libraries do on theirs. It starts with its first job, and is
/// stopped and joined when the process exits. Any thread.
struct JavaThread {
  /// Jobs run in order. What one throws goes to the engine's log.
  static void Post(Action job);

  /// Waits for the jobs that have been posted so far. Not to be called by a job.
  static void WaitUntilQuiet();
};

}  // namespace Engine
