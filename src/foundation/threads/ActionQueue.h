#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "base/objects/Delegate.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Actions that any thread leaves for one thread to run: each at most once, in order of addition.
class ActionQueue {
 public:
  /// Null is ignored.
  void Add(Action action);
  /// Takes out the most recent addition of `action` whose turn has not come.
  void Remove(const Action& action);

  void operator+=(Action action) { Add(std::move(action)); }
  void operator-=(const Action& action) { Remove(action); }

  /// Hands `run` the actions that were waiting when the call began, one by one and outside the lock. When `run` throws,
  /// the actions after that one keep waiting.
  void Drain(const std::invocable<const Action&> auto& run) {
    const uint64_t last = LastNumber();
    while (const Action action = TakeUpTo(last)) run(action);
  }

 private:
  struct Entry {
    uint64_t Number;
    Action Call;
  };

  uint64_t LastNumber();
  Action TakeUpTo(uint64_t number);

  std::mutex mutex_;
  std::deque<Entry> waiting_;
  uint64_t last_number_ = 0;
};

}  // namespace RQFrame
