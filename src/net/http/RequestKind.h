#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/objects/RQCallback.h"
#include "platform/http/HttpRequest.h"

namespace RQFrame {

/// What tells one of `HttpRequestService`'s requests from another. `index` is the attempt's number in the log.
struct RequestKind {
  using Opener = std::function<std::shared_ptr<HttpRequest>(const std::string& url, int index)>;
  using Deliverer = std::function<void(const HttpRequest& request, int index, const FunString& on_exception)>;

  /// Writes an attempt's start line and makes its request.
  Opener Open;
  /// Writes the success line and hands the result to the caller.
  Deliverer Deliver;
};

}  // namespace RQFrame
