#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "download/DownloadListener.h"
#include "download/fragments/ResumeFiles.h"
#include "foundation/time/Timer.h"

namespace RQFrame {

/// What `HttpDownloadService` was asked to do.
struct DownloadOrder {
  std::string Url;
  std::string DestPath;
  int32_t TotalSize = -1;
  int32_t MaxThreadCount = 4;
  std::shared_ptr<DownloadListener> Listener;
  Handle<SceneObject> TimerHost;
  float ProgressPeriod = 1.0f;
  uint32_t Crc = 0;
  /// The caller gave no size. `TotalSize` may still hold what the server told an earlier attempt.
  bool IsSizedByServer = false;
};

/// All that belongs to one start of a download, so that threads which outlast it cannot disturb the next. It is open
/// until it is closed, once and for good. Any thread.
class DownloadAttempt {
 public:
  explicit DownloadAttempt(DownloadOrder order);

  const DownloadOrder Order;
  const ResumeFiles Files;
  const double StartTime;
  /// The order's, until the server has been asked.
  std::atomic<int32_t> TotalSize;
  /// Main thread only.
  Handle<Timer> ProgressTimer;

  bool IsClosed() const { return is_closed_; }
  /// Null until the file has been sized.
  std::shared_ptr<FlagmentManager> Table() const;

  /// Takes the table and announces the start; false when it is too late for that.
  bool Begin(std::shared_ptr<FlagmentManager> table);
  /// While the workers run: writes the resume record and reports the progress. Main thread only.
  void Tick();
  /// Stops the workers and writes the resume record a last time; or deletes it, when the file on the server has changed
  /// its size. True for the one call that closed the attempt.
  bool Close();

 private:
  /// Held while the listener is called, so that no notice follows the close; the listener may close the attempt itself.
  mutable std::recursive_mutex mutex_;
  std::atomic<bool> is_closed_ = false;
  std::shared_ptr<FlagmentManager> table_;
};

}  // namespace RQFrame
