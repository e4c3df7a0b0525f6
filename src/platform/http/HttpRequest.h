#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/containers/Bytes.h"
#include "engine/loop/Operation.h"
#include "platform/http/CertificateHandler.h"
#include "platform/http/DownloadHandler.h"
#include "platform/http/HttpHeaders.h"
#include "platform/http/PostForm.h"

namespace Engine {

enum class RequestResult {
  InProgress,
  Success,
  ConnectionError,      ///< No answer, or one that broke off.
  ProtocolError,        ///< An answer of 400 or above.
  DataProcessingError,  ///< The download handler refused the body.
};

/// "ConnectionError" for `RequestResult::ConnectionError`.
std::string_view ResultName(RequestResult result);

/// One HTTP request that the frame loop moves along without ever waiting for the network. It follows redirects, keeps
/// cookies, and also reads "file://" addresses and bare absolute paths, which answer 200 or 404. Dropping the
/// last reference cancels it. Main thread only.
///
///     const auto request = HttpRequest::Get(url);
///     co_yield request->Send();
class HttpRequest : public Operation {
 public:
  /// A request of any verb, without a body and without a download handler.
  static std::shared_ptr<HttpRequest> Create(std::string url, std::string method);
  /// These two keep the answer's body in a buffer.
  static std::shared_ptr<HttpRequest> Get(std::string url);
  static std::shared_ptr<HttpRequest> Post(std::string url, const PostForm& form);

  static void ClearCookieCache();

  HttpRequest(std::string url, std::string method);

  // What is asked. Set it before `Send`.
  std::optional<Bytes> UploadBody;
  std::shared_ptr<DownloadHandler> Receiver;  ///< Without one the answer's body is dropped.
  std::shared_ptr<CertificateHandler> CertificateCheck;
  int TimeoutSeconds = 0;         ///< For the request as a whole, in real time; 0 or less means no limit.
  bool UseHttpContinue = true;    ///< Whether a large body waits for the server's "100 Continue".
  bool DisposesHandlers = false;  ///< Whether `Dispose` also disposes of the download handler.

  const std::string& Url() const { return url_; }
  const std::string& Method() const { return method_; }
  void SetRequestHeader(std::string name, std::string value);
  const HttpHeaders& RequestHeaders() const { return request_headers_; }

  /// Starts the request, once, and gives it back to be waited for. Nothing is received, and it never ends, inside this
  /// call.
  std::shared_ptr<HttpRequest> Send();
  /// Ends a running request with a connection error.
  void Abort();
  /// For a download handler that has all it wants: ends the request as a success, without the rest of the body.
  void StopReceiving() { End(RequestResult::Success, std::nullopt); }
  /// Aborts the request and lets go of its handlers. Its code, result and headers stay readable.
  void Dispose();

  // What came of it.
  float Progress() const override { return Receiver && !IsDone() ? Receiver->GetProgress() : Operation::Progress(); }
  RequestResult Result() const { return result_; }
  /// 0 while no answer has arrived.
  int64_t ResponseCode() const { return response_code_; }
  const std::optional<std::string>& ErrorText() const { return error_; }
  const HttpHeaders& ResponseHeaders() const { return response_headers_; }
  std::optional<std::string> GetResponseHeader(std::string_view name) const { return response_headers_.Find(name); }
  /// The body; null unless the download handler keeps it in memory.
  std::shared_ptr<Bytes> Data() const { return Receiver ? Receiver->Data() : nullptr; }
  /// The body read as UTF-8, without a byte-order mark.
  std::string Text() const;

 private:
  friend class RequestLink;

  void End(RequestResult result, std::optional<std::string> error);

  std::string url_;
  std::string method_;
  HttpHeaders request_headers_;
  bool sent_ = false;
  RequestResult result_ = RequestResult::InProgress;
  int64_t response_code_ = 0;
  HttpHeaders response_headers_;
  std::optional<std::string> error_;
};

}  // namespace Engine
