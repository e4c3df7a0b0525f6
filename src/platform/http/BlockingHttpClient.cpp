#include "platform/http/BlockingHttpClient.h"

#include <algorithm>
#include <cstring>

#include "base/text/NumberText.h"
#include "platform/http/HttpStatus.h"
#include "platform/http/transfer/CurlTransfer.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kCancelCheckInterval{25};
constexpr size_t kReadAhead = 32 * 1024;

/// Borrows the thread's driver, and with it the connections that earlier answers left open. A second answer that is
/// open at the same time gets a driver of its own, so that reading one never piles up the body of the other.
class DriverLoan {
 protected:
  DriverLoan() : driver_(idle_ ? std::move(idle_) : std::make_unique<CurlDriver>()) {}
  ~DriverLoan() { idle_ = std::move(driver_); }

  CurlDriver& Driver() const { return *driver_; }

 private:
  static inline thread_local std::unique_ptr<CurlDriver> idle_;
  std::unique_ptr<CurlDriver> driver_;
};

class StreamedResponse final : public HttpResponse, private DriverLoan, private CurlTransfer {
 public:
  using CurlTransfer::Redirects;

  StreamedResponse(const BlockingRequest& request, const std::string& method, Redirects redirects)
      : CurlTransfer(request.Url, method, request.Headers, redirects), request_(request) {
    Start(Driver());
    RunUntil([this] { return HasHead(); }, request.ResponseTimeout);
    if (!HasHead()) throw HttpError(Failure().value_or("The server gave no answer"));
  }

  int Status() const override { return CurlTransfer::Status(); }
  const HttpHeaders& Headers() const override { return CurlTransfer::Headers(); }

  size_t Read(std::span<uint8_t> buffer) override {
    room_ = buffer;
    surplus_.erase(surplus_.begin(), surplus_.begin() + Fill(surplus_));
    try {
      // Even when the buffer is full: only a transfer that has seen its end leaves its connection open.
      if (surplus_.empty() && !IsFinished()) {
        SetPaused(false);
        RunUntil([] { return true; }, request_.ReadTimeout);
      }
      while (!room_.empty() && !IsFinished()) {
        RunUntil([this, before = room_.size()] { return room_.size() < before; }, request_.ReadTimeout);
      }
    } catch (const HttpError&) {
      // What has arrived is worth keeping, so the failure waits for the next read.
      if (room_.size() == buffer.size()) {
        room_ = {};
        throw;
      }
    }
    const size_t count = buffer.size() - std::exchange(room_, {}).size();
    if (count == 0 && !buffer.empty() && Failure()) throw HttpError(*Failure());
    position_ += static_cast<int64_t>(count);
    return count;
  }

  int64_t Position() const override { return position_; }
  int64_t Length() const override { throw NotSupportedError("An answer's body has no length before it is read."); }
  void SetPosition(int64_t) override { throw NotSupportedError("An answer's body cannot be sought."); }
  void Write(ByteView) override { throw NotSupportedError("An answer's body cannot be written."); }

 private:
  bool OnBody(ByteView chunk) override {
    surplus_.insert(surplus_.end(), chunk.begin() + Fill(chunk), chunk.end());
    // Or libcurl would go on reading for as long as the socket has bytes, megabytes ahead of the reader.
    if (surplus_.size() > kReadAhead) SetPaused(true);
    return true;
  }

  /// Copies what fits into the reader's buffer, and gives how much that was.
  ptrdiff_t Fill(ByteView bytes) {
    const size_t count = std::min(bytes.size(), room_.size());
    if (count > 0) std::memcpy(room_.data(), bytes.data(), count);
    room_ = room_.subspan(count);
    return static_cast<ptrdiff_t>(count);
  }

  /// Also returns when the transfer ends.
  void RunUntil(const auto& condition, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!timed_out_) {
      if (request_.IsCancelled && request_.IsCancelled()) throw HttpCancelledError("The request was cancelled");
      Driver().Advance();
      if (condition() || IsFinished()) return;
      timed_out_ = Clock::now() >= deadline;
      Driver().Wait(kCancelCheckInterval);
    }
    throw HttpError("The operation has timed out");
  }

  BlockingRequest request_;
  std::span<uint8_t> room_;  ///< What is still empty of the buffer of the running `Read`.
  Bytes surplus_;            ///< The rest of the last read from the socket.
  int64_t position_ = 0;
  bool timed_out_ = false;
};

}  // namespace

std::unique_ptr<HttpResponse> BlockingHttpClient::Get(const BlockingRequest& request) {
  return std::make_unique<StreamedResponse>(request, "GET", StreamedResponse::Redirects::Report);
}

std::unique_ptr<HttpResponse> BlockingHttpClient::Head(const BlockingRequest& request) {
  auto response = std::make_unique<StreamedResponse>(request, "HEAD", StreamedResponse::Redirects::Follow);
  if (const int status = response->Status(); status >= 400) {
    throw HttpError("The remote server returned an error: (" + NumberText(status) + ") " +
                    std::string(ReasonPhrase(status)) + ".");
  }
  return response;
}

}  // namespace Engine
