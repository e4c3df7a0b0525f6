#include "download/workers/DownloadTask.h"

#include <chrono>
#include <thread>

#include "download/fragments/DownloadErrorText.h"
#include "download/workers/HttpDownloader.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A failure that came at once will come again at once; a slow one has already given the network time.
void PauseAfterFailure(Clock::duration time_taken, const FlagmentManager& table) {
  const auto end = Clock::now() + (time_taken < 2s ? 1000ms : 100ms);
  while (Clock::now() < end && !HttpDownloader::IsStopped(table)) std::this_thread::sleep_for(10ms);
}

}  // namespace

DownloadTask::DownloadTask(std::string file_url, std::string save_path, std::shared_ptr<FlagmentManager> table,
                           std::shared_ptr<TaskListener> task_listener,
                           std::shared_ptr<ExceptionListener> exception_listener)
    : file_url_(std::move(file_url)),
      save_path_(std::move(save_path)),
      table_(std::move(table)),
      task_listener_(std::move(task_listener)),
      exception_listener_(std::move(exception_listener)) {
  if (!table_) throw ArgumentNullError("table");
}

void DownloadTask::run() {
  if (task_listener_) task_listener_->notifyTaskStart(*this);
  int failures_in_a_row = 0;
  while (!HttpDownloader::IsStopped(*table_)) {
    const auto start = Clock::now();
    const std::shared_ptr<DownFlagment> flagment = table_->fetchNextFlagment();
    if (!flagment) {
      Log::InfoToFile("task over, ready exit!");
      break;
    }
    if (Fetch(flagment)) {
      failures_in_a_row = 0;
      if (task_listener_) task_listener_->notifyFlagmentEnd(*flagment);
    } else if (++failures_in_a_row > MaxRetryTime && exception_listener_) {
      exception_listener_->notifyDownloadError(0, 0, DownloadErrorText::kNetworkFailure);
    } else {
      PauseAfterFailure(Clock::now() - start, *table_);
    }
  }
  if (task_listener_) task_listener_->notifyTaskEnd(*this);
}

bool DownloadTask::Fetch(const std::shared_ptr<DownFlagment>& flagment) {
  if (task_listener_) task_listener_->notifyFlagmentStart(*flagment);
  Log::InfoToFile("start a flagment task");
  bool has_succeeded = false;
  Log::Try([&] {
    has_succeeded =
        HttpDownloader().startDownloadFile(file_url_, save_path_, *flagment, *table_, exception_listener_.get());
  });
  table_->releaseFlagment(flagment);
  return has_succeeded;
}

}  // namespace RQFrame
