/*
 * Passes each download notice on to its callback, either at once on the notifying thread or as a
 * task queued for the main thread. The three notices differ only in the callback and the arguments
 * that they hand to `Call`.
 */
#include "download/DownloadListener.h"

#include "foundation/system/SystemManager.h"

namespace RQFrame {

void DownloadListenerWrapper::Call(const auto& callback, const auto&... arguments) const {
  if (!callback) return;
  if (!RunInMainThread) return callback(arguments...);
  // Captures copies, since the task runs after the notice has returned and a reference to `des`
  // could dangle by then.
  SystemManager::Instance()->AddTaskInMainThread([=] { callback(arguments...); });
}

void DownloadListenerWrapper::setDownloadListenerAction(DownloadStageCallback start, HttpProgressCallback progress,
                                                        DownloadStageCallback end) {
  funcNotifyDownloadStart = std::move(start);
  funcNotifyDownloadProgress = std::move(progress);
  funcNotifyDownloadEnd = std::move(end);
}

void DownloadListenerWrapper::notifyDownloadStart(int32_t downloaded_count, int32_t total_size,
                                                  const std::string& des) {
  Call(funcNotifyDownloadStart, downloaded_count, total_size, des);
}

void DownloadListenerWrapper::notifyDownloadProgress(int32_t downloaded_count, int32_t total_size, int32_t speed) {
  Call(funcNotifyDownloadProgress, downloaded_count, total_size, speed);
}

void DownloadListenerWrapper::notifyDownloadEnd(int32_t downloaded_count, int32_t total_size, const std::string& des) {
  Call(funcNotifyDownloadEnd, downloaded_count, total_size, des);
}

}  // namespace RQFrame
