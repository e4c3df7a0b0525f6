#include "net/http/HttpRequestService.h"

#include <algorithm>

#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "engine/app/Application.h"
#include "foundation/config/RQPlatform.h"
#include "foundation/log/Log.h"
#include "foundation/maths/RandomHelper.h"
#include "foundation/system/SystemManager.h"
#include "net/http/DefaultCertificateHandler.h"
#include "net/http/HttpLog.h"
#include "net/http/HttpProxyConfig.h"
#include "net/http/RequestKind.h"

namespace RQFrame {
namespace {

constexpr std::string_view kCompressibleEndings[] = {".json", ".cfg", ".manifest", ".tone"};
constexpr int kOfflineWaits = 8;
constexpr float kOfflineWaitSeconds = 0.5f;

void Report(const HttpErrorCallback& errorcall, const std::optional<std::string>& error) {
  if (errorcall) RQCallback::CallActionWithTryCatch(errorcall, error, nullptr);
}

void ShowRequest(const HttpHeaderCallback& callback, const std::shared_ptr<HttpRequest>& request,
                 const FunString& on_exception) {
  if (!callback) return;
  RQCallback::CallActionWithTryCatch([&](const auto& shown) { callback(*shown); }, request, on_exception);
}

}  // namespace

Steps HttpRequestService::Run(RequestKind kind, std::string url, int retry_times, HttpErrorCallback errorcall,
                              int time_out, HttpHeaderCallback get_response_header,
                              HttpHeaderCallback set_request_header, int proxy_index) {
  const FunString on_exception = [errorcall](const std::string& message) { Report(errorcall, message); };
  for (;; --retry_times, ++proxy_index) {
    url = HttpProxyConfig::Route(url, proxy_index);
    const int index = request_id_++;
    const ScopeExit forget([index] { HttpLog::RemoveRecordTime(index); });
    const std::shared_ptr<HttpRequest> request = kind.Open(url, index);
    const ScopeExit release([&request] { request->Dispose(); });

    InitDefaultHeader(*request, time_out);
    ShowRequest(set_request_header, request, on_exception);
    // Offsets and sizes must count the file's bytes, not those of a compressed form.
    if (request->RequestHeaders().Find("Range")) request->SetRequestHeader("Accept-Encoding", "identity");

    co_yield request->Send();
    co_yield SimulateWaitForNetworkLatency(SimulateNetworkLatency, SimulateNetworkLatency + 2);
    ShowRequest(get_response_header, request, on_exception);
    co_yield WaitForEndOfFrame();

    if (!isError(*request)) co_return kind.Deliver(*request, index, on_exception);
    HttpLog::Error(url, index, *request);
    if (retry_times <= 0 || !needToRetry(*request)) co_return Report(errorcall, request->ErrorText());
    co_yield WaitForRetryDelay(retry_times);
    HttpLog::InfoRetry(url, index, retry_times, *request);
  }
}

void HttpRequestService::InitDefaultHeader(HttpRequest& request, int time_out) {
  request.TimeoutSeconds = std::min(std::max(time_out, MinTimeOut), MaxTimeOut);
  request.CertificateCheck = std::make_shared<DefaultCertificateHandler>();
  request.DisposesHandlers = true;
  request.UseHttpContinue = false;
  if (std::ranges::any_of(kCompressibleEndings, [&](auto ending) { return request.Url().ends_with(ending); })) {
    request.SetRequestHeader("Accept-Encoding", "gzip");
  }
  if (Index_User_Agent >= 1) {
    request.SetRequestHeader(
        "User-Agent", Format("NetRuntime/1.0 ({0} 1.0) Index/{1}", RQPlatform::GetPlatformName(), Index_User_Agent));
  }
}

bool HttpRequestService::isError(const HttpRequest& request) {
  const bool has_failed = request.IsDone() && request.Result() != RequestResult::Success;
  if (request.ResponseCode() >= 200 && request.ResponseCode() < 400 && !has_failed) return false;
  if (Contains(request.ErrorText().value_or(""), "Cannot resolve destination host")) {
    HttpRequest::ClearCookieCache();
    Log::InfoToFile(Concat("[HttpRequestService] isError ClearCookieCache Index_User_Agent:", ++Index_User_Agent));
  }
  return true;
}

Steps HttpRequestService::WaitForRetryDelay(int retry_times) {
  if (Application::IsNetworkReachable()) {
    co_yield WaitForSeconds(retry_times == 1 ? 0.2f : retry_times == 2 ? 0.1f : 0.05f);
    co_return;
  }
  for (int waits = 0; waits < kOfflineWaits && !Application::IsNetworkReachable(); ++waits) {
    co_yield WaitForSeconds(kOfflineWaitSeconds);
  }
}

Steps HttpRequestService::SimulateWaitForNetworkLatency(int min_delay, int max_delay) {
  if (SimulateNetworkLatency <= 0) co_return;
  co_yield WaitForSeconds(static_cast<float>(RandomHelper::RandomNumber(min_delay * 10, max_delay * 10)) / 10.0f);
}

int64_t HttpRequestService::getContentLengthFromResponseHeader(const HttpRequest& request) {
  return StatedFileSize(request.ResponseHeaders()).value_or(0);
}

bool HttpRequestService::handleDownloadEnd(const std::string& dest_path, const std::optional<std::string>& cfg_path,
                                           const std::string& temp_path) {
  const auto move = [&] { MoveFileOver(temp_path, dest_path); };
  if (temp_path != dest_path && !Log::Try(move, "destPath:" + dest_path)) return false;
  if (cfg_path) Log::Try([&] { DeleteFile(*cfg_path); }, "cfgPath:" + *cfg_path);
  return true;
}

Handle<Component> RequestHost(Handle<Component> behaviour) {
  return behaviour ? behaviour : Handle<Component>(SystemManager::Instance());
}

int64_t TotalSizeInRange(const std::optional<std::string>& content_range) {
  const size_t slash = content_range ? content_range->rfind('/') : std::string::npos;
  if (slash == std::string::npos || slash == 0) return -1;
  try {
    return Parse<int64_t>(content_range->substr(slash + 1));
  } catch (const std::exception& error) {
    Log::Exception(error, "rangeStr:" + *content_range);
    return -1;
  }
}

std::optional<int64_t> StatedFileSize(const HttpHeaders& headers) {
  const int64_t total = TotalSizeInRange(headers.Find("Content-Range"));
  return total > 0 ? total : headers.ContentLength();
}

}  // namespace RQFrame
