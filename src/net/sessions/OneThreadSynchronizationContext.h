#pragma once

#include <deque>
#include <mutex>
#include <thread>

#include "base/objects/Delegate.h"
#include "base/values/Value.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Brings work from any thread to the one that made the context, which must call `Update` now and then.
class OneThreadSynchronizationContext {
 public:
  using Callback = Delegate<void(const Value& state)>;

  /// Belongs to the thread that asks for it first.
  static OneThreadSynchronizationContext& Instance();

  /// Runs the callback at once on the owning thread, and queues it on any other.
  void Post(Callback callback, Value state);

  /// Runs the queued callbacks, oldest first, and also those that arrive meanwhile. Owning thread only.
  void Update();

 private:
  /// Null when the queue is empty.
  Action TakeOldest();

  const std::thread::id main_thread_id_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::deque<Action> queue_;
};

}  // namespace RQFrame
