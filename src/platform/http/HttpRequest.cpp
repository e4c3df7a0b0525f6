/*
 * Creates requests and keeps their state up to the end. A request is configured first, then `Send`
 * hands it to the `HttpPump` that moves it along. `Abort` and `Dispose` finish it through `End`,
 * which records the outcome and completes the operation.
 */
#include "platform/http/HttpRequest.h"

#include <array>

#include "base/Errors.h"
#include "base/text/Text.h"
#include "base/text/Utf16.h"
#include "platform/http/transfer/HttpPump.h"

namespace Engine {

std::string_view ResultName(RequestResult result) {
  // The enumerator's value is the index, so the names must keep the order of `RequestResult`:
  // `ProtocolError` is 3. A value beyond the list makes `at` throw.
  constexpr std::array<std::string_view, 5> kNames = {"InProgress", "Success", "ConnectionError", "ProtocolError",
                                                      "DataProcessingError"};
  return kNames.at(static_cast<size_t>(result));
}

std::shared_ptr<HttpRequest> HttpRequest::Create(std::string url, std::string method) {
  return New<HttpRequest>(std::move(url), std::move(method));
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
  auto request = Create(std::move(url), "GET");
  request->Receiver = std::make_shared<BufferDownloadHandler>();
  return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, const PostForm& form) {
  auto request = Create(std::move(url), "POST");
  request->UploadBody = ToBytes(form.Body());
  request->Receiver = std::make_shared<BufferDownloadHandler>();
  request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  return request;
}

void HttpRequest::ClearCookieCache() { HttpPump::Instance().ClearCookies(); }

HttpRequest::HttpRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {
  if (!IsHttpToken(method_)) throw ArgumentError("Not an HTTP method: " + method_);
}

void HttpRequest::SetRequestHeader(std::string name, std::string value) {
  if (sent_) throw InvalidOperationError("The request has already been sent, so its headers cannot change.");
  request_headers_.Set(std::move(name), std::move(value));
}

std::shared_ptr<HttpRequest> HttpRequest::Send() {
  // The flag is raised before the request is handed over, so a second `Send` is refused even if
  // `Add` threw.
  if (std::exchange(sent_, true)) throw InvalidOperationError("The request has already been sent.");
  HttpPump::Instance().Add(Shared(this));
  return Shared(this);
}

void HttpRequest::Abort() { End(RequestResult::ConnectionError, "Request aborted"); }

void HttpRequest::Dispose() {
  // This comes first, so that a running request ends while its handlers are still in place.
  Abort();
  CertificateCheck = nullptr;
  // The member is emptied before the handler is disposed of, so a second `Dispose` finds nothing
  // left to do.
  const auto receiver = std::exchange(Receiver, nullptr);
  if (receiver && DisposesHandlers) receiver->Dispose();
}

std::string HttpRequest::Text() const {
  const auto data = Data();
  return data ? ToValidUtf8(WithoutByteOrderMark(AsText(*data))) : "";
}

void HttpRequest::End(RequestResult result, std::optional<std::string> error) {
  // The first outcome stands: an `Abort` after a success neither changes the result nor completes
  // the operation again.
  if (IsDone()) return;
  result_ = result;
  error_ = std::move(error);
  // Result and error are set by now, so code that runs on completion can read them.
  Complete();
}

}  // namespace Engine
