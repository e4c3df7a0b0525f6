#include "foundation/threads/ThreadId.h"

#include <atomic>

namespace RQFrame {
namespace {

std::atomic<int32_t> last_id = 0;
thread_local int32_t own_id = 0;

}  // namespace

int32_t CurrentThreadId() {
  if (own_id == 0) own_id = ReserveThreadId();
  return own_id;
}

int32_t ReserveThreadId() { return ++last_id; }

void AdoptThreadId(int32_t id) { own_id = id; }

}  // namespace RQFrame
