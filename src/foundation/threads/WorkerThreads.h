#pragma once

#include <functional>
#include <stop_token>

namespace RQFrame {

/// The owner of every worker thread, so that whoever starts one may forget it. When the process exits, the workers are
/// asked to stop and are waited for. Any thread.
struct WorkerThreads {
  /// Runs `work`, which must not throw, on a new thread. The result asks that thread to stop.
  static std::stop_source Start(std::function<void()> work);

  /// Whether the calling worker has been aborted, or the process is exiting. A long job looks now and then.
  static bool StopRequested() { return StopToken().stop_requested(); }
  /// The same as a token, for waits that should end early. On a thread that is no worker it never fires.
  static std::stop_token StopToken();

  /// Waits until every worker has ended, those that start meanwhile included. Not to be called by a worker.
  static void JoinAll();
  /// Asks every worker, now and later, to stop, and waits for them.
  static void StopAndJoinAll();
};

}  // namespace RQFrame
