#include "foundation/threads/MultiThread.h"

#include "foundation/log/Log.h"
#include "foundation/threads/ProxyThread.h"
#include "foundation/threads/WorkerThreads.h"

namespace RQFrame {
namespace {

constexpr int32_t kDefaultThreadCount = 3;

}  // namespace

void MultiThread::start(int32_t threadCount, Report funcNotifyProgress, Report funcNotifyEnd, int32_t priority) {
  if (threadCount <= 0) threadCount = kDefaultThreadCount;
  const auto working = std::make_shared<std::atomic<int32_t>>(threadCount);
  const Action work = Bind(this, [this, working, funcNotifyProgress, funcNotifyEnd] {
    WorkOff(funcNotifyProgress);
    if (--*working == 0) Notify(funcNotifyEnd);
  });

  for (int32_t started = 0; started < threadCount; ++started) {
    const auto worker = New<ProxyThread>();
    worker->setPriority(priority);
    worker->runAction = work;
    worker->start();
  }
}

void MultiThread::WorkOff(const Report& progress) {
  do {
    Notify(progress);
  } while (!Stop && !WorkerThreads::StopRequested() && tasks_.execute());
}

void MultiThread::Notify(const Report& report) const {
  if (report) Log::Try([&] { report(tasks_.getFinishCount(), tasks_.getAllCount()); });
}

}  // namespace RQFrame
