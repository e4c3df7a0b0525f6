/*
 * Runs posted jobs one at a time on a background thread that is attached to the in-process Java
 * side. One mutex guards the queue, the counters and the stop flag, and one condition variable
 * announces their changes.
 */
#include "platform/java/standins/JavaThread.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include "base/ProcessWide.h"
#include "engine/EngineLog.h"
#include "platform/java/standins/InProcessJava.h"

namespace Engine {
namespace {

class Looper {
 public:
  Looper() : thread_([this] { Run(); }) {
    std::atexit([] { ProcessWide<Looper>().Stop(); });
  }

  void Post(Action job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    ++posted_;
    changed_.notify_all();
  }

  void WaitUntilQuiet() {
    std::unique_lock lock(mutex_);
    // `wanted` is fixed at the call: with three jobs posted and one done, it waits for the third
    // and ignores later ones. A job must not wait here, since it is not yet counted as done
    // itself.
    changed_.wait(lock, [this, wanted = posted_] { return done_ >= wanted || is_stopped_; });
  }

 private:
  void Run() {
    InProcessJava::Instance().AttachThread();
    while (const Action job = Take()) {
      // Runs without the lock, so a job may post another.
      Guarded(job);
      const std::scoped_lock lock(mutex_);
      ++done_;
      changed_.notify_all();
    }
  }

  /// Null once stopped.
  Action Take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !jobs_.empty() || is_stopped_; });
    // Stopping wins over the queue: jobs still in it never run.
    if (is_stopped_) return nullptr;
    Action job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
  }

  void Stop() {
    {
      const std::scoped_lock lock(mutex_);
      is_stopped_ = true;
      changed_.notify_all();
    }
    // The lock is released by now, as the thread needs it to see the flag.
    thread_.join();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Action> jobs_;
  uint64_t posted_ = 0;
  uint64_t done_ = 0;
  bool is_stopped_ = false;
  std::thread thread_;  // last: it starts at once
};

}  // namespace

void JavaThread::Post(Action job) {
  // An empty job would look like the null that `Take` returns on stopping, and would end the loop.
  if (job) ProcessWide<Looper>().Post(std::move(job));
}

void JavaThread::WaitUntilQuiet() { ProcessWide<Looper>().WaitUntilQuiet(); }

}  // namespace Engine
