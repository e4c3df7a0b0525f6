#include "foundation/threads/ProxyThread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>

#include "foundation/log/Log.h"
#include "foundation/threads/ThreadId.h"
#include "foundation/threads/WorkerThreads.h"

namespace RQFrame {
namespace {

constexpr int32_t kHighestPriority = 4;
constexpr int kNicenessPerStep = 5;

}  // namespace

bool ProxyThread::isActive() const {
  const std::scoped_lock lock(mutex_);
  return active_thread_.has_value();
}

void ProxyThread::setPriority(int32_t priority) {
  const std::scoped_lock lock(mutex_);
  priority_ = priority;
  ApplyPriority();
}

void ProxyThread::ApplyPriority() const {
  if (system_thread_ == 0 || priority_ < 0) return;
  const int steps_down = kNormalPriority - std::min(priority_, kHighestPriority);
  const int normal_niceness = getpriority(PRIO_PROCESS, getpid());
  setpriority(PRIO_PROCESS, system_thread_, normal_niceness + steps_down * kNicenessPerStep);
}

void ProxyThread::start() {
  const std::scoped_lock lock(mutex_);
  if (active_thread_) return;
  const int32_t id = thread_id_ = ReserveThreadId();
  active_thread_ = WorkerThreads::Start([self = Shared(this), id] { self->RunThread(id); });
}

void ProxyThread::RunThread(int32_t id) {
  AdoptThreadId(id);
  // After a `stop` and another `start`, the object belongs to a newer thread.
  const auto is_current = [&] { return thread_id_ == id; };
  if (const std::scoped_lock lock(mutex_); is_current() && active_thread_) {
    system_thread_ = gettid();
    ApplyPriority();
  }

  Log::Try([&] { run(); });
  if (runAction && !WorkerThreads::StopRequested()) Log::Try(runAction);
  while (!WorkerThreads::StopRequested() && task_list_.execute()) {
  }
  if (is_current()) Log::Try([&] { stop(); });
}

void ProxyThread::abort() {
  std::unique_lock lock(mutex_);
  auto thread = std::exchange(active_thread_, std::nullopt);
  system_thread_ = 0;
  lock.unlock();
  if (thread) thread->request_stop();
}

void ProxyThread::stop() {
  const std::scoped_lock lock(mutex_);
  active_thread_.reset();
  system_thread_ = 0;
}

void ProxyThread::wait() { ProxyThread::wait(-1); }

void ProxyThread::wait(int32_t millisecondsTimeout) {
  const auto take_signal = [&] { return std::exchange(is_signalled_, false); };
  std::unique_lock lock(mutex_);
  if (millisecondsTimeout < 0) {
    signal_.wait(lock, WorkerThreads::StopToken(), take_signal);
  } else {
    signal_.wait_for(lock, WorkerThreads::StopToken(), std::chrono::milliseconds(millisecondsTimeout), take_signal);
  }
}

void ProxyThread::notify() {
  const std::scoped_lock lock(mutex_);
  is_signalled_ = true;
  signal_.notify_one();
}

}  // namespace RQFrame
