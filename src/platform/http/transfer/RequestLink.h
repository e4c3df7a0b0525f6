#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/http/HttpRequest.h"

namespace Engine {

/// A transfer's way back to the request that it serves, which may be dropped or aborted at any time, even by its own
/// handler. No exception of a handler comes out of it. Private to this folder.
class RequestLink {
 public:
  explicit RequestLink(std::weak_ptr<HttpRequest> request) : request_(std::move(request)) {}

  /// The request, while it still waits for its answer.
  std::shared_ptr<HttpRequest> Waiting() const;

  /// Each is false when the transfer should stop. `certificate` has passed the standard validation.
  bool OfferCertificate(ByteView certificate) const;
  bool DeliverHead(int status, const HttpHeaders& headers) const;
  bool DeliverBody(ByteView chunk) const;

  /// Ends the request; `failure` says why the transfer broke off, if it did.
  void Finish(int status, const std::optional<std::string>& failure) const;

 private:
  bool CallReceiver(const std::function<bool(DownloadHandler&)>& call) const;

  std::weak_ptr<HttpRequest> request_;
};

}  // namespace Engine
