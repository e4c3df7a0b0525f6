#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "net/channels/AChannel.h"
#include "platform/websocket/WebSocketListener.h"

namespace RQFrame {

class WService;

/// A channel over a WebSocket connection: one message is one binary WebSocket message.
///
/// Messages wait in a queue without a limit until the connection is open, and leave in order. After a send has failed,
/// nothing more is sent.
class WChannel : public AChannel {
 public:
  /// A peer that sends a message of this many bytes is told so, and the connection is closed.
  static constexpr size_t kTooBigMessage = 65536;

  /// An accepted channel, connected from the start.
  WChannel(Engine::WebSocketContext context, const std::shared_ptr<AService>& service);
  /// An outgoing channel, to be opened with `ConnectAsync`.
  WChannel(std::shared_ptr<WebSocket> web_socket, const std::shared_ptr<AService>& service);

  /// Nothing for an outgoing channel.
  const std::optional<Engine::WebSocketContext>& WebSocketContext() const { return context_; }
  std::shared_ptr<WService> GetService() const;

  /// Returns at once. The channel starts itself when it is connected.
  void ConnectAsync(const std::string& url);

  void Start() override;
  void Send(const MemoryStream& stream) override;
  void Send(Bytes data) override;

  /// Drops the queue and the connection, without a close message.
  void Dispose() override;

 private:
  static constexpr size_t kFirstBufferSize = 5120;

  void OnConnected(const WebSocketError* error);

  void StartSend();
  void SendNext();
  void OnSent(const WebSocketError* error);

  void StartRecv();
  void BeginReceiving();
  void ReceiveNext();
  void OnReceived(const WebSocketError* error, const WebSocketReceiveResult& result);
  void Gather(const WebSocketReceiveResult& piece);
  void Deliver();
  void RefuseMessage();
  /// Runs a step of the receive loop. Whatever it throws ends the loop with a receive error.
  void GuardReceiving(const std::function<void()>& step);

  std::optional<Engine::WebSocketContext> context_;
  std::shared_ptr<WebSocket> web_socket_;
  std::deque<Bytes> queue_;
  /// What has arrived of the current message. Its capacity doubles whenever it is full, and is kept.
  Bytes message_;
  bool is_connected_ = false;
  bool is_sending_ = false;
  bool is_receiving_ = false;
};

}  // namespace RQFrame
