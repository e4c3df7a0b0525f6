#pragma once

#include <memory>
#include <optional>
#include <string>

#include "download/fragments/DownFlagment.h"
#include "download/fragments/FlagmentManager.h"
#include "engine/scene/Component.h"
#include "net/http/HttpCallbacks.h"

namespace RQFrame {

/// What a download by requests of the frame loop was asked to do; see `HttpRequestService`.
struct RoutineDownloadOrder {
  std::string Url;
  std::string SavePath;
  Action OnComplete;
  HttpProgressCallback OnProgress;
  int RetryTimes = 0;
  HttpErrorCallback OnError;
  Handle<Component> Host;
  int TimeOut = 0;
  HttpHeaderCallback GetResponseHeader;
  HttpHeaderCallback SetRequestHeader;
  float ProgressPeriod = 0.0f;
  int MaxRoutine = 1;
  bool IsInPlace = false;

  void Fail(const std::optional<std::string>& error) const;
  /// Moves the finished file to `SavePath`, and calls `OnComplete` if that worked.
  void Finish(const std::string& temp_path, const std::optional<std::string>& record_path) const;
  /// Requests the rest of a fragment into the file at `SavePath`; for a round of `table`, while that is open.
  void RequestFlagment(std::shared_ptr<DownFlagment> flagment, std::optional<int64_t> file_size,
                       std::shared_ptr<const FlagmentManager> table = nullptr) const;
};

}  // namespace RQFrame
