/*
 * Carries a transfer's progress to its request and the request's handlers. The weak pointer is
 * locked anew for each step, so a dropped or finished request turns the step into a refusal or a
 * no-op. Head, body and completion go through `CallReceiver`, which turns a handler's refusal or
 * exception into the end of the request.
 */
#include "platform/http/transfer/RequestLink.h"

#include "base/Errors.h"
#include "base/text/NumberText.h"
#include "platform/http/HttpStatus.h"

namespace Engine {
namespace {

bool IsErrorStatus(int64_t status) { return status >= 400; }

std::string StatusLine(int status) {
  return "HTTP/1.1 " + NumberText(status) + " " + std::string(ReasonPhrase(status));
}

}  // namespace

std::shared_ptr<HttpRequest> RequestLink::Waiting() const {
  auto request = request_.lock();
  return request && !request->IsDone() ? request : nullptr;
}

bool RequestLink::OfferCertificate(ByteView certificate) const {
  const auto request = Waiting();
  if (!request) return false;
  const auto check = request->CertificateCheck;
  if (!check) return true;
  try {
    // Stored before the check runs, so the bytes are kept even if it refuses or throws.
    check->validated_.assign(certificate.begin(), certificate.end());
    return check->ValidateCertificate(certificate);
  } catch (...) {
    // Ending the request here preserves the exception's message: the `Finish` that follows the
    // aborted transfer finds nothing waiting. A plain refusal leaves the request open for `Finish`
    // to end.
    request->End(RequestResult::ConnectionError, CurrentErrorMessage());
    return false;
  }
}

bool RequestLink::DeliverHead(int status, const HttpHeaders& headers) const {
  const auto request = Waiting();
  if (!request) return false;
  // Status and headers are set before the handler runs, because `CallReceiver` reads the status to
  // choose the kind of error.
  request->response_code_ = status;
  request->response_headers_ = headers;
  return CallReceiver([&](DownloadHandler& receiver) {
    if (const auto length = headers.ContentLength()) receiver.ReceiveContentLengthHeader(*length);
    return true;
  });
}

bool RequestLink::DeliverBody(ByteView chunk) const {
  // An empty chunk never reaches the handler, but the request is still checked.
  return CallReceiver([&](DownloadHandler& receiver) { return chunk.empty() || receiver.ReceiveData(chunk); });
}

void RequestLink::Finish(int status, const std::optional<std::string>& failure) const {
  const auto request = Waiting();
  if (!request) return;
  request->response_code_ = status;
  if (!failure) {
    CallReceiver([](DownloadHandler& receiver) {
      receiver.CompleteContent();
      return true;
    });
  }
  // An error status outranks a broken transfer: 404 with a failure is a `ProtocolError`, while 200
  // with a failure is a `ConnectionError`.
  if (IsErrorStatus(status)) {
    request->End(RequestResult::ProtocolError, StatusLine(status));
  } else {
    request->End(failure ? RequestResult::ConnectionError : RequestResult::Success, failure);
  }
}

bool RequestLink::CallReceiver(const std::function<bool(DownloadHandler&)>& call) const {
  const auto request = Waiting();
  if (!request) return false;
  std::string refusal = "The download handler aborted the transfer";
  try {
    const auto receiver = request->Receiver;
    // Asked after the call, since the handler may have aborted its own request. Without a receiver
    // the data is dropped and the transfer goes on.
    if (!receiver || call(*receiver)) return !request->IsDone();
  } catch (...) {
    refusal = CurrentErrorMessage();
  }
  // That a handler cannot use an error page says less than the page's status does.
  if (IsErrorStatus(request->response_code_)) {
    request->End(RequestResult::ProtocolError, StatusLine(static_cast<int>(request->response_code_)));
  } else {
    request->End(RequestResult::DataProcessingError, refusal);
  }
  return false;
}

}  // namespace Engine
