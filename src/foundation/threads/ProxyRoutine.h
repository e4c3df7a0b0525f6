#pragma once

#include <cstdint>

#include "foundation/objects/RQCallback.h"
#include "foundation/threads/ProxyThread.h"

namespace RQFrame {

/// Looks like a thread, but runs its procedure as a routine of the system manager. Main thread only.
class ProxyRoutine {
 public:
  explicit ProxyRoutine(FunObject threadProc);

  /// Stored only.
  int32_t Priority = ProxyThread::kNormalPriority;
  bool IsBackground = false;

  /// Counts up from 1 through the process.
  int32_t ManagedThreadId() const { return id_; }

  /// Calls the procedure inside this call. What it throws goes to the engine's log.
  void Start(Value argument = {}) const;
  /// There is never anything to abort.
  void Abort() const {}

 private:
  FunObject procedure_;
  int32_t id_;
};

}  // namespace RQFrame
