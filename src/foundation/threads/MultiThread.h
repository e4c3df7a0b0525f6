#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "base/objects/Delegate.h"
#include "foundation/threads/TaskList.h"

namespace RQFrame {

/// A batch of jobs that several threads work off together. Made by `New`; the workers hold the object, so its maker may
/// drop it. Any thread.
class MultiThread : public Object {
 public:
  /// Called on a worker thread.
  using Report = Delegate<void(int32_t finished, int32_t all)>;

  /// A callback as a job.
  class ActionTask : public ITask {
   public:
    explicit ActionTask(Action action) : action_(std::move(action)) {}
    void run() override { action_(); }

   private:
    Action action_;
  };

  /// Makes every worker end after its current job. The pending jobs stay in the list.
  std::atomic<bool> Stop = false;

  /// Jobs are added before `start`, or while the workers still run.
  void addTask(std::shared_ptr<ITask> task) { tasks_.add(std::move(task)); }
  void addTask(Action task) { tasks_.add(std::make_shared<ActionTask>(std::move(task))); }
  TaskList& getTaskList() { return tasks_; }

  /// Starts `threadCount` workers, or three for 0 or less. Each reports progress whenever it looks for a job, and the
  /// last one to finish reports the end, exactly once. For `priority` see `ProxyThread`.
  void start(int32_t threadCount, Report funcNotifyProgress = nullptr, Report funcNotifyEnd = nullptr,
             int32_t priority = -1);

 private:
  void WorkOff(const Report& progress);
  void Notify(const Report& report) const;

  TaskList tasks_;
};

}  // namespace RQFrame
