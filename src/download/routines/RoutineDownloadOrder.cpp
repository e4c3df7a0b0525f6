#include "download/routines/RoutineDownloadOrder.h"

#include "base/text/Format.h"
#include "download/fragments/DownloadErrorText.h"
#include "download/routines/FlagmentHandlerScriptFile.h"
#include "foundation/objects/RQCallback.h"
#include "net/http/HttpRequestService.h"

namespace RQFrame {

void RoutineDownloadOrder::Fail(const std::optional<std::string>& error) const {
  if (OnError) RQCallback::CallActionWithTryCatch(OnError, error, nullptr);
}

void RoutineDownloadOrder::Finish(const std::string& temp_path, const std::optional<std::string>& record_path) const {
  if (!HttpRequestService::handleDownloadEnd(SavePath, record_path, temp_path))
    return Fail(DownloadErrorText::kNotSaved);
  if (OnComplete) RQCallback::CallActionWithTryCatch(OnComplete, [this](const std::string& message) { Fail(message); });
}

void RoutineDownloadOrder::RequestFlagment(std::shared_ptr<DownFlagment> flagment, std::optional<int64_t> file_size,
                                           std::shared_ptr<const FlagmentManager> table) const {
  if (!flagment) throw ArgumentNullError("flagment");
  // The request service disposes of an attempt's handler before it makes the next attempt.
  const auto prepare = [flagment, file_size, table, path = SavePath, own = SetRequestHeader](HttpRequest& request) {
    request.Receiver = std::make_shared<FlagmentHandlerScriptFile>(path, flagment, Weak(&request), file_size, table);
    request.SetRequestHeader("Range", Format("bytes={0}-{1}", flagment->NextOffset(), flagment->mEndRange));
    if (own) own(request);
  };
  HttpRequestService::HttpRequestMethod(Url, "GET", OnComplete, RetryTimes, OnError, Host, TimeOut, GetResponseHeader,
                                        prepare);
}

}  // namespace RQFrame
