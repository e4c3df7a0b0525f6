#include "foundation/threads/ActionQueue.h"

#include <algorithm>

namespace RQFrame {

void ActionQueue::Add(Action action) {
  if (!action) return;
  const std::scoped_lock lock(mutex_);
  waiting_.push_back({++last_number_, std::move(action)});
}

void ActionQueue::Remove(const Action& action) {
  Action removed;  // freed after the lock
  const std::scoped_lock lock(mutex_);
  const auto found = std::ranges::find(waiting_.rbegin(), waiting_.rend(), action, &Entry::Call);
  if (found == waiting_.rend()) return;
  removed = std::move(found->Call);
  waiting_.erase(std::prev(found.base()));
}

uint64_t ActionQueue::LastNumber() {
  const std::scoped_lock lock(mutex_);
  return waiting_.empty() ? 0 : last_number_;
}

Action ActionQueue::TakeUpTo(uint64_t number) {
  if (number == 0) return nullptr;  // so that the usual, empty, drain locks only once
  const std::scoped_lock lock(mutex_);
  if (waiting_.empty() || waiting_.front().Number > number) return nullptr;
  Action action = std::move(waiting_.front().Call);
  waiting_.pop_front();
  return action;
}

}  // namespace RQFrame
