#include "net/sessions/OneThreadSynchronizationContext.h"

#include "base/ProcessWide.h"

namespace RQFrame {

OneThreadSynchronizationContext& OneThreadSynchronizationContext::Instance() {
  return ProcessWide<OneThreadSynchronizationContext>();
}

void OneThreadSynchronizationContext::Post(Callback callback, Value state) {
  if (std::this_thread::get_id() == main_thread_id_) return callback(state);
  const std::scoped_lock lock(mutex_);
  queue_.emplace_back([callback = std::move(callback), state = std::move(state)] { callback(state); });
}

void OneThreadSynchronizationContext::Update() {
  while (const Action action = TakeOldest()) action();
}

Action OneThreadSynchronizationContext::TakeOldest() {
  const std::scoped_lock lock(mutex_);
  if (queue_.empty()) return nullptr;
  Action oldest = std::move(queue_.front());
  queue_.pop_front();
  return oldest;
}

}  // namespace RQFrame
