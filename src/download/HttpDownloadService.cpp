/*
 * Runs a download as a chain of threads: the main thread makes an attempt and its progress timer,
 * a second thread sizes the file and opens the fragment table, and that thread starts the workers
 * that fetch the fragments. The worker that finds the table complete checks the file, moves it
 * into place and tells the listener. Failures in sizing and fetching meet in `Fail`, which closes
 * the attempt and queues a report for the main thread. Each of these threads carries its attempt
 * in `assignment`, so that a late notice is matched to its own attempt and not to a newer one.
 */
#include "download/HttpDownloadService.h"

#include <algorithm>

#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "download/DownloadAttempt.h"
#include "download/fragments/DownloadErrorText.h"
#include "download/workers/DownloadTask.h"
#include "download/workers/HttpDownloader.h"
#include "engine/loop/Time.h"
#include "foundation/files/FileUtils.h"
#include "foundation/log/Log.h"
#include "foundation/system/RQApplication.h"
#include "foundation/system/SystemManager.h"
#include "foundation/threads/ProxyThread.h"
#include "foundation/threads/WorkerThreads.h"
#include "net/http/HttpRequestService.h"
#include "sdk/device/NativeTool.h"
#include "ui/dialogs/DefaultDialogUtils.h"
#include "ui/popups/PopManager.h"

namespace RQFrame {
namespace {

constexpr int32_t kMiB = 1 << 20;
/// Left free for everything else that the client writes.
constexpr int64_t kSpareBytes = 51'200;
// Caps an explicit request only; a count derived from the fragments may be higher.
constexpr int32_t kMostThreadsAskedFor = 8;

/// Set while a thread works for an attempt. The listener interfaces do not say which attempt a notice is about, and a
/// late one must not be taken for news of the next.
struct Assignment {
  const HttpDownloadService* Service = nullptr;
  std::shared_ptr<DownloadAttempt> Attempt;
};
thread_local Assignment assignment;

// On the main thread the action has run when this returns; from any other thread it is merely
// queued, so the caller must not count on its effect yet.
void OnMainThread(Action action) {
  if (RQApplication::IsMainThread()) return action();
  SystemManager::Instance()->AddTaskInMainThread(std::move(action));
}

// The hash of the URL ties the dialog to its download, so that it can be found again by name to
// avoid a second one or to close it.
std::string DialogNameOf(const DownloadAttempt* attempt) {
  return Concat("NotifyRetryDialog@HttpDownloadService ID_HASH:", attempt ? attempt->Files.UrlHash : 0);
}

std::shared_ptr<PopLayout> FindSystemDialog(const std::string& name) {
  const auto& stack = SystemManager::Instance()->PopManager;
  return stack ? stack->FindFirstPopLayoutByName(name) : nullptr;
}

}  // namespace

void HttpDownloadService::OnConstructed() {
  // The service may be closed before this task gets its turn. It then stays off the list, because
  // the matching removal may already have run and found nothing to release.
  OnMainThread(Bind(this, [this] {
    is_in_release_list_ = !has_been_closed_;
    if (is_in_release_list_) ExtendReleaseList::addToReleaseListAndRetain(SystemManager::Instance(), Shared(this));
  }));
}

// Starting

void HttpDownloadService::startDownloadService(std::string file_url, std::string dest_path, int32_t total_size,
                                               int32_t max_thread_count, DownloadStageCallback on_start,
                                               HttpProgressCallback on_progress, DownloadStageCallback on_end,
                                               Handle<SceneObject> scene_object, float fre_callback,
                                               uint32_t verify_crc) {
  const auto listener = std::make_shared<DownloadListenerWrapper>();
  listener->setDownloadListenerAction(on_start, on_progress, on_end);
  startDownloadService(file_url, dest_path, total_size, max_thread_count, listener, scene_object, fre_callback,
                       verify_crc);
}

void HttpDownloadService::startDownloadService(std::string file_url, std::string dest_path, int32_t total_size,
                                               int32_t max_thread_count, std::shared_ptr<DownloadListener> listener,
                                               Handle<SceneObject> scene_object, float fre_callback,
                                               uint32_t verify_crc) {
  const DownloadOrder order{.Url = file_url,
                            .DestPath = dest_path,
                            .TotalSize = total_size,
                            .MaxThreadCount = max_thread_count,
                            .Listener = listener,
                            .TimerHost = scene_object,
                            .ProgressPeriod = fre_callback,
                            .Crc = verify_crc,
                            .IsSizedByServer = total_size <= 0};
  OnMainThread(Bind(this, [this, order] { Start(order); }));
}

void HttpDownloadService::restartDownloadService(bool /*force_change_proxy*/) {
  const Attempt last = LatestAttempt();
  if (!last) throw InvalidOperationError("No download has been started.");
  DownloadOrder order = last->Order;
  // A size learned from the server is carried over, so the new attempt need not ask again. After
  // `Close` has dropped an outdated record it is -1, which makes the new attempt ask.
  order.TotalSize = last->TotalSize;
  Log::InfoToFile("[HttpDownloadService]restartDownloadService retryTimes:0 fileURL:" + order.Url);
  closeRetryDownload();
  Close();
  OnMainThread(Bind(this, [this, order] { Start(order); }));
}

void HttpDownloadService::Start(DownloadOrder order) {
  // Now, and not from the queue: leaving the release list disposes of whichever attempt is then the latest.
  if (LatestAttempt() || has_been_closed_) Close();
  // Lets `errorCall` hear of this attempt too, as `Report` calls it only while the flag is down.
  is_error_ = false;
  if (!order.TimerHost) order.TimerHost = SystemManager::Instance()->GetSceneObject();

  const std::string folder = FolderOf(order.DestPath);
  Log::InfoToFile("[HttpDownloadService] startDownloadService directory: " + folder);
  const int64_t free_bytes = gd::NativeTool::getInstance()->getAvailableSize(folder);
  Log::InfoToFile(Concat("[HttpDownloadService] startDownloadService availableSize: ", free_bytes));

  const auto attempt = std::make_shared<DownloadAttempt>(order);
  // The timer holds the attempt and not the service. Ticks that come before the table is there do
  // nothing.
  const auto tick = [attempt](Object&, const RQEventArgs&) { attempt->Tick(); };
  attempt->ProgressTimer = Timer::StartTimer(order.TimerHost, tick, order.ProgressPeriod, true);
  {
    // Published last, with its timer already set, so that whoever closes the latest attempt also
    // finds the timer to stop.
    const std::scoped_lock lock(attempt_mutex_);
    attempt_ = attempt;
  }
  StartThread(attempt, [this, attempt, free_bytes] { RunAttempt(attempt, free_bytes); });
}

// Runs `work` on a new thread that is marked as belonging to `attempt`. The mark is removed even
// if `work` throws, so it cannot outlive the job.
void HttpDownloadService::StartThread(Attempt attempt, Action work) {
  const auto thread = New<ProxyThread>();
  thread->runAction = Bind(this, [this, attempt, work] {
    assignment = {this, attempt};
    const ScopeExit dismiss([] { assignment = {}; });
    work();
  });
  thread->start();
}

// Sizing

void HttpDownloadService::RunAttempt(const Attempt& attempt, int64_t free_bytes) {
  const DownloadOrder& order = attempt->Order;
  Log::InfoToFile(Concat("[HttpDownloadService]startDownloadServiceImp url:", order.Url, " destPath:", order.DestPath,
                         " totalSize:", order.TotalSize, "   MAX_THREAD_COUNT:", order.MaxThreadCount));
  // Held until this method returns, so the workers started below wait at their shared lock until
  // all of them have been launched.
  const std::unique_lock alone(files_mutex_);
  // The wait for the lock can be long, and the attempt may have been closed or replaced in the
  // meantime.
  if (attempt->IsClosed()) return;
  if (!Log::Try([&] { CreateFolder(FolderOf(order.DestPath)); }, "destPath:" + order.DestPath)) {
    return Fail(DownloadErrorText::kNotSaved);
  }
  // With 1,000,000 bytes free, the limit passed on is 948,800.
  const std::shared_ptr<FlagmentManager> table = OpenTable(*attempt, free_bytes - kSpareBytes);
  if (!table || !attempt->Begin(table)) return;

  for (int32_t count = ThreadCountFor(order.MaxThreadCount, table->getFlagmentCount()); count > 0; --count) {
    StartThread(attempt, [this, attempt, table] {
      // Kept for the whole run, including the final check and move if this worker is the last, so
      // a newer attempt cannot open the same files before that is over.
      const std::shared_lock together(files_mutex_);
      DownloadTask(attempt->Order.Url, attempt->Files.TempPath, table, Shared(this), Shared(this)).run();
    });
  }
}

// Gives the table, or null once the failure has been passed to `Fail`, so the caller has nothing
// left to report. The rounds follow each other without a pause.
std::shared_ptr<FlagmentManager> HttpDownloadService::OpenTable(DownloadAttempt& attempt, int64_t space_limit) {
  if (space_limit <= 0) {
    notifyMemoryFull(0, 0, DownloadErrorText::kStorageFull, 0);
    return nullptr;
  }
  for (int round = 0; round < Retry_Times && !attempt.IsClosed(); ++round) {
    try {
      if (auto table = createFlagmentManager(attempt, space_limit)) return table;
    } catch (const std::exception& error) {
      Log::Exception(error, "fileURL:" + attempt.Order.Url);
      // A full disk ends the attempt at once, while any other exception leaves the remaining
      // rounds to try again.
      if (dynamic_cast<const DiskFullError*>(&error)) {
        notifyMemoryFull(0, 0, DownloadErrorText::kStorageFull, space_limit);
        return nullptr;
      }
    }
    // Reached when a round gave no table. For a file of 300 MiB and a limit of 250 MiB the message
    // asks for 51M: the whole MiB lacking, plus one, so that it never asks for 0.
    if (attempt.TotalSize >= space_limit) {
      const int64_t lacking = (attempt.TotalSize - space_limit) / kMiB + 1;
      notifyMemoryFull(
          0, 0, Concat("Storage space is seriously insufficient. Please clean it up ", lacking, "M and try again "),
          space_limit);
      return nullptr;
    }
  }
  Log::InfoToFile("[HttpDownloadService][ERROR]FlagmentManager is NULL URL:" + attempt.Order.Url);
  Fail(DownloadErrorText::kAbnormalResponse);
  return nullptr;
}

// Tries the resume files first and asks the server only when they give no table and the size is
// unknown. Null means that the size could not be had or that the file does not fit.
std::shared_ptr<FlagmentManager> HttpDownloadService::createFlagmentManager(DownloadAttempt& attempt,
                                                                            int64_t space_limit) {
  int32_t size = attempt.TotalSize;
  if (auto table = attempt.Files.Resume(size > 0 ? std::optional(size) : std::nullopt)) return table;

  if (size <= 0) {
    const auto is_cancelled = [&attempt] { return attempt.IsClosed() || WorkerThreads::StopRequested(); };
    // Kept in the attempt, where `OpenTable` compares it with the limit and where a later round or
    // a restart finds it.
    attempt.TotalSize = size = HttpDownloader::getTotalSizeInNetStream(attempt.Order.Url, this, is_cancelled);
  }
  if (size <= 0) {
    Log::InfoToFile("[HttpDownloadService]HttpDownloadService: GetFileSize Error URL:" + attempt.Order.Url);
    return nullptr;
  }
  // The space of an existing temporary copy is already missing from the free bytes, so the full
  // size is held against the limit only when there is no such copy.
  if (size >= space_limit && !FileExists(attempt.Files.TempPath)) return nullptr;

  Log::InfoToFile(Concat("[HttpDownloadService]totalSize:", size, "  FLAGMENT_SIZE:", FlagmentSizeFor(size)));
  auto table = attempt.Files.StartFresh(size, FlagmentSizeFor(size));
  Log::InfoToFile(Concat("[HttpDownloadService]FlagmentManager:", table->getFlagmentCount()));
  return table;
}

// The bounds run from large to small and the first one exceeded decides. A file of 50 MiB gets
// fragments of 4 MiB, one of exactly 40 MiB gets 2 MiB, and one of 300 KiB is a single fragment.
int32_t HttpDownloadService::FlagmentSizeFor(int32_t total_size) {
  constexpr std::pair<int32_t, int32_t> kSizeAbove[] = {
      {100 * kMiB, 8 * kMiB}, {40 * kMiB, 4 * kMiB}, {10 * kMiB, 2 * kMiB}, {4 * kMiB, kMiB}, {kMiB / 2, kMiB / 2}};
  for (const auto& [bound, size] : kSizeAbove) {
    if (total_size > bound) return size;
  }
  return total_size;
}

// Below 1, a third of the fragments but at least one thread: 13 fragments give 4. Otherwise the
// request, up to the cap: 20 asked for 5 fragments become 8 and then 5, since a thread without a
// fragment would have no work.
int32_t HttpDownloadService::ThreadCountFor(int32_t asked, int32_t flagment_count) {
  return std::min(asked < 1 ? std::max(flagment_count / 3, 1) : std::min(asked, kMostThreadsAskedFor), flagment_count);
}

// Ending

void HttpDownloadService::notifyTaskEnd(DownloadTask& /*task*/) {
  // Found through the thread's own assignment, so a worker of a replaced attempt cannot finish the
  // new one.
  const Attempt attempt = CallersAttempt();
  const std::shared_ptr<FlagmentManager> table = attempt ? attempt->Table() : nullptr;
  // Of the workers that leave together, only one closes the attempt.
  if (table && table->IsComplete() && table->getDownloadingFlagmentCount() == 0 && attempt->Close())
    handleDownloadEnd();
}

void HttpDownloadService::handleDownloadEnd() {
  const Attempt attempt = CallersAttempt();
  const std::shared_ptr<FlagmentManager> table = attempt ? attempt->Table() : nullptr;
  // Moving a partial file into place would replace a good destination, so the call is refused.
  if (!table || !table->IsComplete()) throw InvalidOperationError("The download is not complete.");
  closeRetryDownload();
  // The attempt itself is closed already when a worker comes here; this still stops the timer and
  // leaves the release list.
  Close();
  // Taken before the check, so the logged cost covers the transfer and `verifyTime` covers the
  // check and the move.
  const double end_time = Time::RealNow();

  // When a new start has come meanwhile, it finds the files complete and ends the download itself.
  if (!VerifyCrc(*attempt) || attempt != LatestAttempt()) return;
  if (!HttpRequestService::handleDownloadEnd(attempt->Order.DestPath, attempt->Files.RecordPath,
                                             attempt->Files.TempPath)) {
    return AskRetryOrErrorCall(DownloadErrorText::kNotSaved, false);
  }
  Log::InfoToFile(Concat("[HttpDownloadService]Download Finish:", table->getTotalSize(),
                         " bytes, cost:", static_cast<int64_t>(end_time - attempt->StartTime),
                         "s verifyTime:", static_cast<float>(Time::RealNow() - end_time), "s"));
  if (const auto& listener = attempt->Order.Listener) {
    listener->notifyDownloadEnd(table->getDownloadedCount(), table->getTotalSize(), "Download Finish");
  }
}

// True when the file matches or no checksum was given. Otherwise the retry has already been asked
// for, and the caller just stops.
bool HttpDownloadService::VerifyCrc(const DownloadAttempt& attempt) {
  const DownloadOrder& order = attempt.Order;
  const ResumeFiles& files = attempt.Files;
  if (order.Crc == 0) {
    Log::InfoToFile("[HttpDownloadService]No need to verify CRC");
    return true;
  }
  uint32_t crc = 0;
  if (Log::Try([&] { crc = FileUtils::getCRC(files.TempPath); }, "tempPath:" + files.TempPath)) {
    Log::InfoToFile(Format("[HttpDownloadService]verifyCRC:{0:X8}, FileCRC:{1:X8}", order.Crc, crc));
    if (crc == order.Crc) return true;
    Log::Error(Format("[HttpDownloadService]Fail verifyCRC:{0:X8}, crc:{1:X8} tempPath:{2} URL:{3}", order.Crc, crc,
                      files.TempPath, order.Url));
    // With a wrong checksum both files must go, or a retry would resume the same complete but bad
    // copy and fail again. When the file could not be read they stay. Each deletion has its own
    // guard, so one failing does not prevent the other.
    Log::Try([&] { DeleteFile(files.RecordPath); }, "cfgPath:" + files.RecordPath);
    Log::Try([&] { DeleteFile(files.TempPath); }, "destPath:" + order.DestPath);
  }
  AskRetryOrErrorCall("Failed to verify CRC, please try again!", true);
  return false;
}

void HttpDownloadService::Close() {
  Dispose();
  // Set before the removal is queued. If the task from `OnConstructed` is still waiting, it sees
  // the flag and does not join the list; if it has run, the removal undoes it. The flag is not
  // lowered again.
  has_been_closed_ = true;
  OnMainThread(Bind(this, &HttpDownloadService::LeaveReleaseList));
}

void HttpDownloadService::Dispose() {
  // On a worker this is the worker's own attempt, so a late one cannot close its successor.
  const Attempt attempt = CallersAttempt();
  if (!attempt) return;
  attempt->Close();
  // The timer belongs to the main thread. Taking it out of the attempt makes repeated calls
  // harmless.
  OnMainThread([attempt] {
    if (const Handle<Timer> timer = std::exchange(attempt->ProgressTimer, nullptr)) timer->StopTimer();
  });
}

void HttpDownloadService::LeaveReleaseList() {
  // Every close comes here, but the reference taken on joining the list must be given back just
  // once.
  if (!std::exchange(is_in_release_list_, false)) return;
  ExtendReleaseList::removeFromReleaseListAndRelease(SystemManager::Instance(), Shared(this));
}

// Failing

void HttpDownloadService::notifyDownloadError(int32_t downloaded_count, int32_t total_size, const std::string& des) {
  Log::Error(Concat("[HttpDownloadService]notifyDownloadError:", des, " downloadedCount:", downloaded_count,
                    " totalSize:", total_size, " URL:", CallersUrl()));
  Fail(des);
}

void HttpDownloadService::notifyMemoryFull(int32_t /*downloaded_count*/, int32_t /*total_size*/, const std::string& des,
                                           int64_t space_usable) {
  Log::Error(
      Concat("[HttpDownloadService]notifyMemoryFull:", des, " space_usable:", space_usable, " URL:", CallersUrl()));
  Fail(des);
}

void HttpDownloadService::notifyWebAuth(const std::string& des) {
  Log::Error("[HttpDownloadService]notifyWebAuth:" + des + " URL:" + CallersUrl());
  Fail(des);
}

// Several workers may fail together; the first to close the attempt reports, and the others
// return. A thread without an assignment here skips that test and acts on the latest attempt.
void HttpDownloadService::Fail(const std::string& des) {
  // What a thread finds after its attempt was closed is no news.
  if (IsOwnThread() && !assignment.Attempt->Close()) return;
  Close();
  AskRetryOrErrorCall(des, false);
}

void HttpDownloadService::AskRetryOrErrorCall(const std::string& des, bool force_change_proxy) {
  Log::InfoToFile("[HttpDownloadService]askRetryDownload des:" + des);
  SystemManager::Instance()->AddTaskInMainThread(
      Bind(this, [this, attempt = CallersAttempt(), des, force_change_proxy] {
        if (attempt == LatestAttempt()) Report(des, force_change_proxy);
      }));
}

void HttpDownloadService::Report(const std::string& des, bool force_change_proxy) {
  const bool is_first = !std::exchange(is_error_, true);  // Before the call, which may restart.
  if (errorCall) {
    if (is_first) errorCall(des);
    return;
  }
  const std::string name = DialogNameOf(LatestAttempt().get());
  // One dialog for each URL is enough, however many failures are reported.
  if (FindSystemDialog(name)) return;
  const Action retry = Bind(this, [this, force_change_proxy] { restartDownloadService(force_change_proxy); });
  const auto dialog = DefaultDialogUtils::ShowTxtDialog(des, /*mode=*/true, retry, nullptr, /*isSystemDialog=*/true,
                                                        /*isBlurBg=*/false, /*only_confirm=*/true);
  // Without this name neither the test above nor `closeRetryDownload` would find the dialog.
  if (dialog) dialog->Name = name;
}

void HttpDownloadService::closeRetryDownload() {
  // The name is worked out before queueing, while the caller's attempt is still known.
  OnMainThread([name = DialogNameOf(CallersAttempt().get())] {
    if (const auto dialog = FindSystemDialog(name)) dialog->Dispose();
  });
}

// Attempts

HttpDownloadService::Attempt HttpDownloadService::LatestAttempt() const {
  const std::scoped_lock lock(attempt_mutex_);
  return attempt_;
}

// Compares the service as well, since a thread working for one service may call into another,
// where its attempt means nothing.
bool HttpDownloadService::IsOwnThread() const { return assignment.Service == this; }

HttpDownloadService::Attempt HttpDownloadService::CallersAttempt() const {
  return IsOwnThread() ? assignment.Attempt : LatestAttempt();
}

std::string HttpDownloadService::CallersUrl() const {
  const Attempt attempt = CallersAttempt();
  return attempt ? attempt->Order.Url : "";
}

}  // namespace RQFrame
