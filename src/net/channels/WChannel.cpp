/*
 * Carries messages over a WebSocket with two independent chains of callbacks. Sending runs from
 * `SendNext` to `OnSent` and back until the queue is empty; receiving runs from `ReceiveNext`
 * through `OnReceived` and `Gather` and back. `Start` sets both going, but only once the socket is
 * connected. A chain that meets an error reports it and stops, and the channel remains until
 * someone disposes it.
 */
#include "net/channels/WChannel.h"

#include "base/text/Format.h"
#include "foundation/log/Log.h"
#include "net/channels/ErrorCode.h"
#include "net/channels/WService.h"
#include "platform/websocket/SocketLoop.h"

namespace RQFrame {
namespace {

/// Lets whoever made the channel subscribe to it before the first message is read.
constexpr std::chrono::milliseconds kReceiveDelay{10};

}  // namespace

WChannel::WChannel(Engine::WebSocketContext context, const std::shared_ptr<AService>& service)
    : AChannel(service, RQFrame::ChannelType::Accept),
      context_(std::move(context)),
      web_socket_(context_->Socket),
      is_connected_(true) {
  if (!web_socket_) throw ArgumentNullError("context");
}

WChannel::WChannel(std::shared_ptr<WebSocket> web_socket, const std::shared_ptr<AService>& service)
    : AChannel(service, RQFrame::ChannelType::Connect), web_socket_(std::move(web_socket)) {
  if (!web_socket_) throw ArgumentNullError("web_socket");
}

std::shared_ptr<WService> WChannel::GetService() const { return Cast<WService>(Service()); }

void WChannel::ConnectAsync(const std::string& url) {
  web_socket_->Connect(url, BindWeak(this, &WChannel::OnConnected));
}

void WChannel::OnConnected(const WebSocketError* error) {
  if (error) {
    Log::Exception(*error, "");
    return OnError(ErrorCode::ERR_WebsocketConnectError);
  }
  // Must be set before `Start`, which otherwise returns at once. `Start` then also sends what was
  // queued while connecting.
  is_connected_ = true;
  Start();
}

void WChannel::Start() {
  Log::InfoToFile("WChannel Start " + ToString());
  if (!is_connected_) return;
  StartRecv();
  StartSend();
}

void WChannel::Dispose() {
  // The base class has the service remove the channel, which disposes it again; this check ends
  // that loop.
  if (IsDisposed()) return;
  queue_.clear();
  web_socket_->Dispose();
  AChannel::Dispose();
}

void WChannel::Send(const MemoryStream& stream) {
  if (stream.Length() > INT32_MAX) throw OverflowError("The stream is too long for one message");
  Send(stream.Contents());
}

void WChannel::Send(Bytes data) {
  if (IsDisposed()) return;
  queue_.push_back(std::move(data));
  if (is_connected_) StartSend();
}

void WChannel::StartSend() {
  if (!IsDisposed() && !is_sending_) SendNext();
}

// Keeps one send under way at a time. If A is being sent, B and C only join the queue; `OnSent`
// then takes B, then C, and the next call finds nothing and clears `is_sending_`.
void WChannel::SendNext() {
  is_sending_ = !queue_.empty();
  if (!is_sending_) return;
  web_socket_->Send(std::move(queue_.front()), BindWeak(this, &WChannel::OnSent));
  queue_.pop_front();
}

void WChannel::OnSent(const WebSocketError* error) {
  if (!error) return SendNext();
  // `is_sending_` stays set: what followed a lost message must not arrive as if nothing were missing.
  Log::Exception(*error, "");
  // A subscriber's exception is logged here instead of escaping into the socket's callback.
  try {
    OnError(ErrorCode::ERR_WebsocketSendError);
  } catch (...) {
    Log::CurrentException("");
  }
}

void WChannel::StartRecv() {
  // A second `Start` must not begin a second chain, as both would fill `message_`.
  if (IsDisposed() || std::exchange(is_receiving_, true)) return;
  RunOnSocketLoopAfter(kReceiveDelay, BindWeak(this, &WChannel::BeginReceiving));
}

void WChannel::BeginReceiving() {
  // The channel may have been disposed during the delay.
  if (IsDisposed()) return;
  Log::InfoToFile("[WChannel] StartRecv @" + ToString());
  web_socket_->SetCloseAnswer({WebSocketCloseStatus::NormalClosure, "server closed websocket"});
  message_.reserve(kFirstBufferSize);
  ReceiveNext();
}

void WChannel::ReceiveNext() {
  web_socket_->Receive(message_.capacity() - message_.size(), BindWeak(this, &WChannel::OnReceived));
}

void WChannel::OnReceived(const WebSocketError* error, const WebSocketReceiveResult& result) {
  GuardReceiving([&] {
    // Thrown so that `GuardReceiving` handles socket errors and exceptions from subscribers alike.
    if (error) throw *error;
    if (result.IsClose) return OnError(ErrorCode::ERR_WebsocketPeerReset);
    Gather(result);
  });
}

void WChannel::Gather(const WebSocketReceiveResult& piece) {
  message_.insert(message_.end(), piece.Data.begin(), piece.Data.end());
  // Tested before the end of the message, so an oversized one is not delivered even when complete.
  if (message_.size() >= kTooBigMessage) return RefuseMessage();  // at once: it may never end
  // `ReceiveNext` asks for as many bytes as there is spare capacity, so a full buffer must grow:
  // 1000 bytes get room for 2000.
  if (message_.size() == message_.capacity()) message_.reserve(2 * message_.size());
  if (piece.EndOfMessage) Deliver();
  // A subscriber may have disposed the channel during `Deliver`.
  if (!IsDisposed()) ReceiveNext();
}

void WChannel::Deliver() {
  // The buffer is lent to the stream and taken back, which avoids copying each message.
  MemoryStream stream(std::move(message_));
  OnRead(stream);
  message_ = stream.TakeContents();
  message_.clear();
  message_.reserve(kFirstBufferSize);  // a subscriber may have taken the bytes
}

void WChannel::RefuseMessage() {
  const std::string text = Format("message too big: {0}", static_cast<int32_t>(message_.size()));
  // No further receive is requested, and the error is reported when the close completes.
  web_socket_->Close({WebSocketCloseStatus::MessageTooBig, text}, BindWeak(this, [this] {
                       GuardReceiving([this] { OnError(ErrorCode::ERR_WebsocketMessageTooBig); });
                     }));
}

void WChannel::GuardReceiving(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    web_socket_->Close({WebSocketCloseStatus::InternalError, CurrentErrorMessage()});
    // If the step disposed the channel before it threw, nobody is left to tell.
    if (IsDisposed()) return;
    Log::CurrentException("");
    OnError(ErrorCode::ERR_WebsocketRecvError);
  }
}

}  // namespace RQFrame
