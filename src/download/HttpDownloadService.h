#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "download/DownloadListener.h"
#include "download/workers/WorkerListeners.h"
#include "engine/scene/SceneObject.h"
#include "foundation/objects/RefDisposable.h"

namespace RQFrame {

class DownloadAttempt;
class FlagmentManager;
struct DownloadOrder;

/// Downloads one large file on worker threads, in fragments, and goes on where it stopped after a failure or in the
/// next run. The destination is replaced only by a whole file that has passed its check. A failure shows a dialog whose
/// button resumes, or goes to `errorCall`.
///
///     New<HttpDownloadService>()->startDownloadService(url, path, size, 4, on_start, on_progress, on_end);
///
/// Nobody needs to keep the service: the system manager holds it until its first attempt ends, and after that its
/// threads and its dialog do. The operations suit any thread; the fields are set before the start.
class HttpDownloadService : public Object, public TaskListener, public ExceptionListener, public IRefDisposable {
 public:
  /// How often an attempt tries to size the file and prepare its temporary copy.
  int Retry_Times = 1;
  /// Takes the dialog's place. It runs on the main thread, once for each attempt that fails.
  Delegate<void(const std::string& error)> errorCall;

  /// Starts the download, ending any earlier attempt, and returns at once. A `total_size` of 0 or less is asked of the
  /// server; a `max_thread_count` below 1 follows from the size; `fre_callback` is the progress period in scaled
  /// seconds, kept by a timer on `scene_object` or else on the system manager's; a `verify_crc` of 0 checks nothing.
  void startDownloadService(std::string file_url, std::string dest_path, int32_t total_size, int32_t max_thread_count,
                            std::shared_ptr<DownloadListener> listener, Handle<SceneObject> scene_object = {},
                            float fre_callback = 1.0f, uint32_t verify_crc = 0);
  /// The same with three callbacks, which run on the main thread and may be null.
  void startDownloadService(std::string file_url, std::string dest_path, int32_t total_size, int32_t max_thread_count,
                            DownloadStageCallback on_start, HttpProgressCallback on_progress,
                            DownloadStageCallback on_end, Handle<SceneObject> scene_object = {},
                            float fre_callback = 1.0f, uint32_t verify_crc = 0);
  /// Closes the dialog and starts the last download again, which resumes it. The flag has no effect.
  void restartDownloadService(bool force_change_proxy = false);

  /// Tells `errorCall`, or else the user, unless the dialog is open already.
  void AskRetryOrErrorCall(const std::string& des, bool force_change_proxy);
  void closeRetryDownload();

  /// Ends the attempt, keeping the resume files. The first call also frees the service from the system manager.
  void Close();
  void Dispose() override;

  /// Checks a complete file, moves it into place and reports the end. The last worker calls it; it may take seconds.
  void handleDownloadEnd();

  void notifyTaskStart(DownloadTask& /*task*/) override {}
  void notifyFlagmentStart(DownFlagment& /*flagment*/) override {}
  void notifyFlagmentEnd(DownFlagment& /*flagment*/) override {}
  void notifyTaskEnd(DownloadTask& task) override;

  // Each of these closes the attempt and asks for a retry.
  void notifyMemoryFull(int32_t downloaded_count, int32_t total_size, const std::string& des,
                        int64_t space_usable) override;
  void notifyWebAuth(const std::string& des) override;
  void notifyDownloadError(int32_t downloaded_count, int32_t total_size, const std::string& des) override;

  /// From 8 MiB for a file above 100 MiB down to 512 KiB; a smaller file is one fragment.
  static int32_t FlagmentSizeFor(int32_t total_size);
  static int32_t ThreadCountFor(int32_t asked, int32_t flagment_count);

 protected:
  void OnConstructed() override;

 private:
  using Attempt = std::shared_ptr<DownloadAttempt>;

  Attempt LatestAttempt() const;
  /// The attempt that the calling thread works for; for any other thread, the latest. Null before the first start.
  Attempt CallersAttempt() const;
  bool IsOwnThread() const;
  std::string CallersUrl() const;

  // On the main thread.
  void Start(DownloadOrder order);
  void LeaveReleaseList();
  void Report(const std::string& des, bool force_change_proxy);

  // On the attempt's threads.
  void StartThread(Attempt attempt, Action work);
  void RunAttempt(const Attempt& attempt, int64_t free_bytes);
  std::shared_ptr<FlagmentManager> OpenTable(DownloadAttempt& attempt, int64_t space_limit);
  std::shared_ptr<FlagmentManager> createFlagmentManager(DownloadAttempt& attempt, int64_t space_limit);
  bool VerifyCrc(const DownloadAttempt& attempt);
  void Fail(const std::string& des);

  mutable std::mutex attempt_mutex_;
  Attempt attempt_;
  /// Workers share it. Sizing takes it alone, and so waits until no earlier attempt can touch the files.
  std::shared_mutex files_mutex_;
  std::atomic<bool> has_been_closed_ = false;
  // Main thread only.
  bool is_in_release_list_ = false;
  bool is_error_ = false;
};

}  // namespace RQFrame
