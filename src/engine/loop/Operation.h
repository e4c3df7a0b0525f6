#pragma once

#include "base/objects/Delegate.h"

namespace Engine {

/// Work that ends in a later frame, such as a load or a request. A routine waits for one by yielding it.
/// Main thread only.
class Operation : public Object {
 public:
  virtual bool IsDone() const { return is_done_; }
  /// From 0 to 1.
  virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }

  /// Calls `callback` when the operation completes, or at once if it has.
  void WhenDone(Action callback);

 protected:
  /// Marks the operation done and runs its callbacks. A second call does nothing.
  void Complete();

 private:
  bool is_done_ = false;
  Multicast<void()> waiting_;
};

}  // namespace Engine
