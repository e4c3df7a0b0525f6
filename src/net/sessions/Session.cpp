#include "net/sessions/Session.h"

#include "base/text/Utf16.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"

namespace RQFrame {

void Session::Awake(std::shared_ptr<AChannel> channel) {
  if (!channel) throw ArgumentNullError("channel");
  Log::InfoToFile("[Session] Awake " + ToString());
  channel_ = std::move(channel);
  request_callback_.clear();
  channel_->ReadCallback += BindWeak(this, &Session::OnRead);
}

void Session::Start() {
  Log::InfoToFile("[Session] Start " + ToString());
  Channel().Start();
}

void Session::Send(std::span<uint8_t> data) {
  AChannel& channel = Channel();
  RQUtil::EncryptTone(data);
  channel.Send(Bytes(data.begin(), data.end()));
}

void Session::Reply(const IResponse&) {
  if (IsDisposed()) throw InvalidOperationError("session已经被Dispose");
}

void Session::OnRead(MemoryStream& stream) {
  try {
    RQUtil::DecryptTone(stream.Buffer());
    // A copy, since the dispatcher may dispose the session, which drops it.
    if (const auto dispatcher = message_dispatcher_) {
      dispatcher->Dispatch(Shared(this), 0, ToValidUtf8(AsText(stream.Contents())));
    }
  } catch (...) {
    Log::CurrentException("");
  }
}

void Session::Dispose() {
  if (IsDisposed()) return;
  const auto self = Shared(this);  // a callback may remove the session from its service
  Log::InfoToFile("[Session] Dispose " + ToString());
  RQObject::Dispose();
  if (channel_) {
    FailPendingRequests();
    channel_->Dispose();
  }
  message_dispatcher_ = nullptr;
}

void Session::FailPendingRequests() {
  for (const auto& [id, callback] : std::exchange(request_callback_, {})) {
    const auto response = New<ErrorResponse>();
    response->Error = Error();
    callback(response);
  }
}

AChannel& Session::Channel() const {
  if (!channel_) throw NullReferenceError("The session has no channel");
  return *channel_;
}

}  // namespace RQFrame
