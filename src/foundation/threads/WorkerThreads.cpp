#include "foundation/threads/WorkerThreads.h"

#include <atomic>
#include <cstdlib>
#include <list>
#include <mutex>
#include <thread>

#include "base/ProcessWide.h"

namespace RQFrame {
namespace {

thread_local const std::stop_source* own_stop = nullptr;

class Workers {
 public:
  Workers() { std::atexit(&WorkerThreads::StopAndJoinAll); }

  std::stop_source Start(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    ForgetEnded();
    const auto worker = std::make_shared<Worker>();
    if (is_stopping_) worker->Stop.request_stop();
    worker->Thread = std::thread(&Run, std::ref(*worker), std::move(work));
    waiting_.push_back(worker);
    return worker->Stop;
  }

  void RequestStop() {
    const std::scoped_lock lock(mutex_);
    is_stopping_ = true;
    for (const auto& worker : waiting_) worker->Stop.request_stop();
  }

  void JoinAll() {
    while (const auto worker = TakeOne()) worker->Thread.join();
  }

 private:
  struct Worker {
    std::thread Thread;
    std::stop_source Stop;
    std::atomic<bool> HasEnded = false;
  };

  static void Run(Worker& worker, std::function<void()> work) {
    own_stop = &worker.Stop;
    work();
    work = nullptr;  // what it holds may start a thread as it goes, so this comes before the thread counts as ended
    own_stop = nullptr;
    worker.HasEnded = true;
  }

  void ForgetEnded() {
    waiting_.remove_if([](const auto& worker) {
      if (!worker->HasEnded) return false;
      worker->Thread.join();
      return true;
    });
  }

  /// Never the calling thread: a worker may be the one that exits the process.
  std::shared_ptr<Worker> TakeOne() {
    const std::scoped_lock lock(mutex_);
    const auto other = std::ranges::find_if(waiting_, [](const auto& worker) { return &worker->Stop != own_stop; });
    if (other == waiting_.end()) return nullptr;
    auto worker = std::move(*other);
    waiting_.erase(other);
    return worker;
  }

  std::mutex mutex_;
  std::list<std::shared_ptr<Worker>> waiting_;  // to be joined
  bool is_stopping_ = false;
};

}  // namespace

std::stop_source WorkerThreads::Start(std::function<void()> work) {
  return Engine::ProcessWide<Workers>().Start(std::move(work));
}

std::stop_token WorkerThreads::StopToken() { return own_stop ? own_stop->get_token() : std::stop_token(); }

void WorkerThreads::JoinAll() { Engine::ProcessWide<Workers>().JoinAll(); }

void WorkerThreads::StopAndJoinAll() {
  Engine::ProcessWide<Workers>().RequestStop();
  JoinAll();
}

}  // namespace RQFrame
