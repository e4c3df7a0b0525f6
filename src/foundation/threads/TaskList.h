#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A job for a worker thread.
class ITask {
 public:
  virtual ~ITask() = default;
  virtual void run() = 0;
};

/// Jobs that wait their turn, first in, first out. Any thread.
class TaskList {
 public:
  /// Null is ignored.
  void add(std::shared_ptr<ITask> task);
  /// Takes out the job's first occurrence, if it is still pending.
  void remove(const std::shared_ptr<ITask>& task);
  /// Drops the pending jobs; the running and finished counts stay.
  void clear();

  /// Runs the oldest job on the calling thread; false when there is none. A job that throws is logged, and counts as
  /// finished.
  bool execute();

  /// The pending jobs.
  int32_t count() const;
  int32_t getRunningTaskCount() const;
  int32_t getFinishCount() const;
  /// Pending, running and finished together.
  int32_t getAllCount() const;

 private:
  std::shared_ptr<ITask> TakeOldest();

  mutable std::mutex mutex_;
  std::deque<std::shared_ptr<ITask>> pending_;
  int32_t running_ = 0;
  int32_t finished_ = 0;
};

}  // namespace RQFrame
