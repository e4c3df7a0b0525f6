#pragma once

#include <memory>
#include <string>

#include "download/fragments/FlagmentManager.h"
#include "download/workers/WorkerListeners.h"
#include "foundation/threads/TaskList.h"

namespace RQFrame {

/// One worker of a download: it fetches fragments until none is free or the table is stopped.
class DownloadTask : public ITask {
 public:
  /// `save_path` is the shared temporary file. Either listener may be null.
  DownloadTask(std::string file_url, std::string save_path, std::shared_ptr<FlagmentManager> table,
               std::shared_ptr<TaskListener> task_listener, std::shared_ptr<ExceptionListener> exception_listener);

  /// How many failures in a row pass before one is reported.
  int MaxRetryTime = 2;

  void run() override;

 private:
  /// One try at a fragment that this task holds, and releases.
  bool Fetch(const std::shared_ptr<DownFlagment>& flagment);

  std::string file_url_;
  std::string save_path_;
  std::shared_ptr<FlagmentManager> table_;
  std::shared_ptr<TaskListener> task_listener_;
  std::shared_ptr<ExceptionListener> exception_listener_;
};

}  // namespace RQFrame
