#include "foundation/threads/TaskList.h"

#include <algorithm>

#include "foundation/log/Log.h"

namespace RQFrame {

void TaskList::add(std::shared_ptr<ITask> task) {
  if (!task) return;
  const std::scoped_lock lock(mutex_);
  pending_.push_back(std::move(task));
}

void TaskList::remove(const std::shared_ptr<ITask>& task) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = std::ranges::find(pending_, task); found != pending_.end()) pending_.erase(found);
}

void TaskList::clear() {
  std::deque<std::shared_ptr<ITask>> dropped;  // freed after the lock
  const std::scoped_lock lock(mutex_);
  dropped.swap(pending_);
}

bool TaskList::execute() {
  const auto task = TakeOldest();
  if (!task) return false;
  Log::Try([&] { task->run(); });

  const std::scoped_lock lock(mutex_);
  --running_;
  ++finished_;
  return true;
}

std::shared_ptr<ITask> TaskList::TakeOldest() {
  const std::scoped_lock lock(mutex_);
  if (pending_.empty()) return nullptr;
  auto task = std::move(pending_.front());
  pending_.pop_front();
  ++running_;
  return task;
}

int32_t TaskList::count() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int32_t>(pending_.size());
}

int32_t TaskList::getRunningTaskCount() const {
  const std::scoped_lock lock(mutex_);
  return running_;
}

int32_t TaskList::getFinishCount() const {
  const std::scoped_lock lock(mutex_);
  return finished_;
}

int32_t TaskList::getAllCount() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int32_t>(pending_.size()) + running_ + finished_;
}

}  // namespace RQFrame
