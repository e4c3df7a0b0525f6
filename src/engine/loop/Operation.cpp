/*
 * Keeps callbacks until the operation completes; one added after that, even by another callback,
 * runs at once.
 */
#include "engine/loop/Operation.h"

#include "engine/EngineLog.h"

namespace Engine {

void Operation::WhenDone(Action callback) {
  if (!IsDone()) {
    waiting_.Add(std::move(callback));
  } else if (callback) {
    callback();
  }
}

void Operation::Complete() {
  is_done_ = true;
  CallEachGuarded(std::exchange(waiting_, {}));
}

}  // namespace Engine
