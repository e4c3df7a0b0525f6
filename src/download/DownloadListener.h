#pragma once

#include <cstdint>
#include <string>

#include "base/objects/Delegate.h"
#include "net/http/HttpCallbacks.h"

namespace RQFrame {

/// Hears how a download of `HttpDownloadService` goes: the start and the end on a worker's thread, the progress on the
/// main one. Counts are in bytes, the speed in KiB per second.
class DownloadListener {
 public:
  virtual ~DownloadListener() = default;

  virtual void notifyDownloadStart(int32_t downloaded_count, int32_t total_size, const std::string& des) = 0;
  virtual void notifyDownloadProgress(int32_t downloaded_count, int32_t total_size, int32_t speed) = 0;
  virtual void notifyDownloadEnd(int32_t downloaded_count, int32_t total_size, const std::string& des) = 0;
};

using DownloadStageCallback = Delegate<void(int32_t downloaded_count, int32_t total_size, const std::string& des)>;

/// A listener made of three callbacks, any of which may be null. Set them before the download starts.
class DownloadListenerWrapper : public DownloadListener {
 public:
  /// Each callback then runs on the main thread, in a later frame; otherwise at once, wherever the notice came.
  bool RunInMainThread = true;
  DownloadStageCallback funcNotifyDownloadStart;
  HttpProgressCallback funcNotifyDownloadProgress;
  DownloadStageCallback funcNotifyDownloadEnd;

  void setDownloadListenerAction(DownloadStageCallback start, HttpProgressCallback progress, DownloadStageCallback end);

  void notifyDownloadStart(int32_t downloaded_count, int32_t total_size, const std::string& des) override;
  void notifyDownloadProgress(int32_t downloaded_count, int32_t total_size, int32_t speed) override;
  void notifyDownloadEnd(int32_t downloaded_count, int32_t total_size, const std::string& des) override;

 private:
  void Call(const auto& callback, const auto&... arguments) const;
};

}  // namespace RQFrame
