#include "foundation/threads/ProxyRoutine.h"

#include "foundation/system/SystemManager.h"

namespace RQFrame {
namespace {

int32_t last_id = 0;

Steps RunProcedure(FunObject procedure, Value argument) {
  procedure(argument);
  co_yield nullptr;
}

}  // namespace

ProxyRoutine::ProxyRoutine(FunObject threadProc) : procedure_(std::move(threadProc)), id_(++last_id) {}

void ProxyRoutine::Start(Value argument) const {
  const Handle<SystemManager> host = SystemManager::Instance();
  host->StartRoutine(RunProcedure(procedure_, std::move(argument)));
}

}  // namespace RQFrame
