#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "base/objects/Delegate.h"
#include "foundation/threads/TaskList.h"

namespace RQFrame {

/// One background thread for one piece of work: it calls `run`, then `runAction`, then the jobs of its own list, and
/// ends. Whatever one of them throws is logged, and the next goes on.
///
/// Made by `New`. The running thread holds the object, so its maker may drop it. The operations suit any thread; the
/// fields are set before `start`.
class ProxyThread : public Object {
 public:
  /// Priorities go from 0, the lowest, to 4, the highest.
  static constexpr int32_t kNormalPriority = 2;
  /// Leaves the thread as the system made it.
  static constexpr int32_t kDefaultPriority = -1;

  Action runAction;
  /// Free for the owner's use.
  int32_t TagID = 0;
  std::string TagName;

  /// The `CurrentThreadId` of the thread; 0 before `start`.
  int32_t ThreadID() const { return thread_id_; }
  /// Started, and neither ended, stopped nor aborted.
  bool isActive() const;
  TaskList& getTaskList() { return task_list_; }

  /// The system may refuse a rise, which is not an error.
  virtual void setPriority(int32_t priority);

  /// Does nothing while active.
  virtual void start();
  /// Becomes inactive, and asks the thread to stop: its `wait` returns, and it starts nothing further. Code that is
  /// running goes on until it looks at `WorkerThreads::StopRequested`.
  virtual void abort();
  /// Becomes inactive. The thread is not interrupted.
  virtual void stop();

  /// Blocks the calling thread until `notify`, or until that thread is asked to stop. A negative time-out is none.
  virtual void wait();
  virtual void wait(int32_t millisecondsTimeout);
  /// Releases one `wait`: the next to come, when none is waiting.
  virtual void notify();

 protected:
  /// A subclass's work.
  virtual void run() {}

 private:
  void RunThread(int32_t id);
  void ApplyPriority() const;

  TaskList task_list_;
  std::atomic<int32_t> thread_id_ = 0;

  mutable std::mutex mutex_;
  std::optional<std::stop_source> active_thread_;
  int32_t system_thread_ = 0;  // the kernel's id, while the active thread runs
  int32_t priority_ = kDefaultPriority;
  std::condition_variable_any signal_;
  bool is_signalled_ = false;
};

}  // namespace RQFrame
