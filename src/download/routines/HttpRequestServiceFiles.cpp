// The file downloads of HttpRequestService, which need this folder's fragments and resume files.

#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "download/fragments/DownloadErrorText.h"
#include "download/routines/LoginPage.h"
#include "download/routines/MultiRoutineDownload.h"
#include "download/routines/ResumingFileHandler.h"
#include "foundation/log/Log.h"
#include "net/http/HttpRequestService.h"

namespace RQFrame {
namespace {

/// After an error status, what the file holds may be why; the next download starts from its first byte.
void DeleteAfterErrorStatus(const HttpRequest& request, const std::string& temp_path) {
  const int64_t code = request.ResponseCode();
  if (code == 0 || (code >= 200 && code < 400)) return;
  Log::Warning(Concat("[HttpRequestService] HttpGetRequestFile Error responseCode:", code,
                      " Content-Type:", request.GetResponseHeader("Content-Type").value_or(""), " Delete:", temp_path));
  Log::Try([&] { DeleteFile(temp_path); }, "path:" + temp_path);
}

/// Sends a HEAD request, and hands `read` the answer unless that is an error.
void Probe(const RoutineDownloadOrder& order, int time_out, HttpHeaderCallback read) {
  const auto before = [own = order.SetRequestHeader](HttpRequest& request) {
    request.SetRequestHeader("Range", "bytes=0-");
    if (own) own(request);
  };
  const auto after = [own = order.GetResponseHeader, read](HttpRequest& request) {
    if (own) own(request);
    if (!HttpRequestService::isError(request)) read(request);
  };
  HttpRequestService::HttpRequestMethod(order.Url, "HEAD", nullptr, order.RetryTimes, order.OnError, order.Host,
                                        time_out, after, before);
}

/// Throws unless the answer to a probe states a size that the fragment table can hold.
int32_t SizeToDownload(const HttpRequest& probe, const std::string& save_path) {
  RefuseLoginPage(probe, save_path);
  const std::optional<int64_t> size = StatedFileSize(probe.ResponseHeaders());
  if (!size || (probe.ResponseCode() != 200 && probe.ResponseCode() != 206)) {
    throw IOError(DownloadErrorText::kAbnormalResponse);
  }
  if (*size > INT32_MAX) throw OverflowError(DownloadErrorText::kTooLarge);
  return static_cast<int32_t>(*size);
}

}  // namespace

void HttpRequestService::HttpGetRequestFile(std::string url, std::string save_path, Action callback, int retry_times,
                                            HttpErrorCallback errorcall, Handle<Component> behaviour, int time_out,
                                            HttpHeaderCallback get_response_header,
                                            HttpHeaderCallback set_request_header, bool is_same_name_download) {
  const std::string temp_path = ResumeFiles::For(url, save_path, is_same_name_download).TempPath;
  const auto before = [temp_path, set_request_header](HttpRequest& request) {
    ResumingFileHandler::Attach(request, temp_path);
    if (set_request_header) set_request_header(request);
  };
  const auto after = [temp_path, get_response_header](HttpRequest& request) {
    if (get_response_header) get_response_header(request);
    DeleteAfterErrorStatus(request, temp_path);
  };
  const RoutineDownloadOrder order{.SavePath = save_path, .OnComplete = callback, .OnError = errorcall};
  const auto finish = [order, temp_path] { order.Finish(temp_path, std::nullopt); };
  HttpRequestMethod(url, "GET", finish, retry_times, errorcall, behaviour, time_out, after, before);
}

void HttpRequestService::HttpGetRequestRangFile(std::string url, std::string save_path,
                                                std::shared_ptr<DownFlagment> flagment, Action callback,
                                                int retry_times, HttpErrorCallback errorcall,
                                                Handle<Component> behaviour, int time_out,
                                                HttpHeaderCallback get_response_header,
                                                HttpHeaderCallback set_request_header) {
  const RoutineDownloadOrder order{.Url = url,
                                   .SavePath = save_path,
                                   .OnComplete = callback,
                                   .RetryTimes = retry_times,
                                   .OnError = errorcall,
                                   .Host = behaviour,
                                   .TimeOut = time_out,
                                   .GetResponseHeader = get_response_header,
                                   .SetRequestHeader = set_request_header};
  order.RequestFlagment(std::move(flagment), std::nullopt);
}

void HttpRequestService::HttpGetRequestFileMultiRoutine(std::string url, std::string save_path, int32_t total_size,
                                                        Action callback, HttpProgressCallback progress_callback,
                                                        int retry_times, HttpErrorCallback errorcall,
                                                        Handle<Component> behaviour, int time_out,
                                                        HttpHeaderCallback get_response_header,
                                                        HttpHeaderCallback set_request_header, float fre_callback,
                                                        int max_routine, bool is_same_name_download) {
  const auto start = [=](int32_t size) {
    HttpGetRequestBigFileImp(url, save_path, size, callback, progress_callback, retry_times, errorcall, behaviour,
                             time_out, get_response_header, set_request_header, fre_callback, max_routine,
                             is_same_name_download);
  };
  if (total_size > 0) return start(total_size);
  Probe({.Url = url,
         .RetryTimes = retry_times,
         .OnError = errorcall,
         .Host = behaviour,
         .GetResponseHeader = get_response_header,
         .SetRequestHeader = set_request_header},
        DefaultTimeOut, [start, save_path](HttpRequest& probe) { start(SizeToDownload(probe, save_path)); });
}

void HttpRequestService::HttpGetRequestBigFileImp(std::string url, std::string save_path, int32_t total_size,
                                                  Action callback, HttpProgressCallback progress_callback,
                                                  int retry_times, HttpErrorCallback errorcall,
                                                  Handle<Component> behaviour, int time_out,
                                                  HttpHeaderCallback get_response_header,
                                                  HttpHeaderCallback set_request_header, float fre_callback,
                                                  int max_routine, bool is_same_name_download) {
  const RoutineDownloadOrder order{url,
                                   save_path,
                                   callback,
                                   progress_callback,
                                   retry_times,
                                   errorcall,
                                   behaviour,
                                   time_out,
                                   get_response_header,
                                   set_request_header,
                                   fre_callback,
                                   max_routine,
                                   is_same_name_download};
  New<MultiRoutineDownload>(order, total_size)->Run();
}

void HttpRequestService::HttpGetRequestContentLength(std::string url, Delegate<void(int64_t size)> callback,
                                                     int retry_times, HttpErrorCallback errorcall,
                                                     Handle<Component> behaviour, int time_out,
                                                     HttpHeaderCallback get_response_header,
                                                     HttpHeaderCallback set_request_header) {
  Probe({.Url = url,
         .RetryTimes = retry_times,
         .OnError = errorcall,
         .Host = behaviour,
         .GetResponseHeader = get_response_header,
         .SetRequestHeader = set_request_header},
        time_out, [callback](HttpRequest& probe) {
          if (callback) callback(getContentLengthFromResponseHeader(probe));
        });
}

std::shared_ptr<FlagmentManager> HttpRequestService::createFlagmentManager(const std::string& /*file_url*/,
                                                                           const std::string& temp_path,
                                                                           const std::string& cfg_path, int32_t id_hash,
                                                                           int32_t total_size, int max_routine) {
  if (total_size < 0) throw OutOfRangeError("A file's size is never negative.");
  const ResumeFiles files{temp_path, cfg_path, id_hash};
  if (auto table = files.Resume(total_size)) return table;

  const int64_t count = std::max(max_routine, 1);
  const auto flagment_size = static_cast<int32_t>((total_size + count - 1) / count);
  CreateFolder(FolderOf(temp_path));
  Log::InfoToFile(Concat("[HttpRequestService] totalSize:", total_size, "  FLAGMENT_SIZE:", flagment_size));
  auto table = files.StartFresh(total_size, flagment_size);
  Log::InfoToFile(Concat("[HttpRequestService] FlagmentManager:", table->getFlagmentCount()));
  return table;
}

}  // namespace RQFrame
