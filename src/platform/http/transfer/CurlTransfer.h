#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "base/containers/Bytes.h"
#include "platform/http/HttpHeaders.h"

struct curl_slist;

namespace Engine {

class CurlDriver;

/// One HTTP exchange over libcurl, with the rules that both transports share: http and https only, verified TLS and
/// bounded redirects. Private to this folder. It belongs to the thread of its driver, which must outlive it.
class CurlTransfer {
 public:
  enum class Redirects { Follow, Report };

  CurlTransfer(const CurlTransfer&) = delete;
  virtual ~CurlTransfer();

  void Start(CurlDriver& driver);

  bool IsFinished() const { return finished_; }
  /// Why a finished exchange broke off. An error status is no failure here.
  const std::optional<std::string>& Failure() const { return failure_; }

  /// 0 until an answer has begun.
  int Status() const { return status_; }
  const HttpHeaders& Headers() const { return headers_; }
  /// Whether the headers of the answer that counts, not those of a followed redirect, have all arrived.
  bool HasHead() const { return has_head_; }

 protected:
  CurlTransfer(const std::string& url, const std::string& method, const HttpHeaders& headers, Redirects redirects);

  /// The CURL handle, for further options.
  void* Easy() const { return easy_.get(); }

  /// While paused, nothing more is read from the socket. Resuming may call `OnBody` at once.
  void SetPaused(bool is_paused);

  /// These run inside libcurl. Returning false, or throwing, breaks the exchange off.
  virtual bool OnHead() { return true; }
  virtual bool OnBody(ByteView chunk) = 0;

 private:
  friend class CurlDriver;
  using Receiver = bool (CurlTransfer::*)(ByteView);

  template <Receiver receiver>
  static size_t Receive(char* data, size_t size, size_t count, void* transfer) noexcept;
  bool OnHeaderLine(ByteView bytes);
  void SetMethod(const std::string& method);
  void SetHeaders(const HttpHeaders& headers);
  void SetSecurity();
  void Finish(int code);

  std::unique_ptr<curl_slist, void (*)(curl_slist*)> request_headers_;
  std::unique_ptr<void, void (*)(void*)> easy_;
  Redirects redirects_;
  CurlDriver* driver_ = nullptr;
  int status_ = 0;
  HttpHeaders headers_;
  bool has_head_ = false;
  bool is_paused_ = false;
  bool finished_ = false;
  std::optional<std::string> failure_;
};

/// Moves the transfers that were started on it, and keeps their connections open for the next ones. One thread.
class CurlDriver {
 public:
  CurlDriver();

  void LimitConnectionsPerServer(int limit);

  /// Does what can be done without waiting.
  void Advance();
  /// Waits until a socket is ready, which it reports, or at most `limit`.
  bool Wait(std::chrono::milliseconds limit);

 private:
  friend class CurlTransfer;

  std::unique_ptr<void, void (*)(void*)> multi_;
};

}  // namespace Engine
