#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "base/Errors.h"
#include "base/io/Stream.h"
#include "platform/http/HttpHeaders.h"

namespace Engine {

/// A request got no answer, or its answer broke off, stalled or was an error status where none is taken.
RQ_DECLARE_ERROR(HttpError, IOError);
/// The request's `IsCancelled` said so.
RQ_DECLARE_ERROR(HttpCancelledError, HttpError);

struct BlockingRequest {
  std::string Url;
  HttpHeaders Headers;
  /// For connecting and receiving the answer's headers.
  std::chrono::milliseconds ResponseTimeout{20'000};
  /// For each silence inside the body.
  std::chrono::milliseconds ReadTimeout{30'000};
  /// Asked many times a second, on the waiting thread, for as long as the answer is open.
  std::function<bool()> IsCancelled;
};

/// An answer whose headers have arrived. Its body streams from the socket as it is read, and cannot be sought or
/// written. Destroying the answer drops what was not read.
class HttpResponse : public Stream {
 public:
  virtual int Status() const = 0;
  virtual const HttpHeaders& Headers() const = 0;
};

/// HTTP for worker threads: a call returns when the answer's headers are there, and throws `HttpError` when they do
/// not come. Each thread keeps its connections open between its requests.
struct BlockingHttpClient {
  /// Gives any answer, a redirect or an error status too. When the body breaks off, `Read` first gives the bytes that
  /// did arrive, and throws the next time.
  static std::unique_ptr<HttpResponse> Get(const BlockingRequest& request);

  /// Follows redirects, and throws for a status of 400 and above.
  static std::unique_ptr<HttpResponse> Head(const BlockingRequest& request);
};

}  // namespace Engine
