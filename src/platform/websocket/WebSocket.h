#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Bytes.h"
#include "base/objects/Delegate.h"

namespace Engine {

RQ_DECLARE_ERROR(WebSocketError, IOError);

enum class WebSocketState { None, Connecting, Open, Closing, Closed };

enum class WebSocketCloseStatus : uint16_t { NormalClosure = 1000, MessageTooBig = 1009, InternalError = 1011 };

/// What a close message says. A text of more than 123 bytes is cut to fit the frame.
struct WebSocketClose {
  WebSocketCloseStatus Status = WebSocketCloseStatus::NormalClosure;
  std::string Text;
};

struct WebSocketReceiveResult {
  /// The next piece of a message. Valid until the completion returns.
  ByteView Data;
  bool EndOfMessage = false;
  /// The peer closed the connection, and its close message is being answered.
  bool IsClose = false;
};

/// One WebSocket connection, plain or over TLS. Main thread only.
///
/// Operations return at once. Their completions run from the frame loop, never inside the call, and never after
/// `Dispose` or the destructor. One send and one receive may be pending at a time.
class WebSocket {
 public:
  /// `error` is null on success.
  using Completion = Delegate<void(const WebSocketError* error)>;
  using ReceiveCompletion = Delegate<void(const WebSocketError* error, const WebSocketReceiveResult& result)>;

  static constexpr std::chrono::seconds kHandshakeTimeout{30};
  /// How long the peer has to take its part in closing.
  static constexpr std::chrono::seconds kCloseTimeout{2};

  WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;
  ~WebSocket();

  WebSocketState State() const;

  /// Opens a "ws://" or "wss://" address. TLS checks the certificate's chain and host, as HTTP requests do.
  void Connect(const std::string& url, Completion done);

  /// Sends one whole binary message.
  void Send(Bytes message, Completion done);

  /// Delivers at most `limit` bytes of the current message, text or binary.
  void Receive(size_t limit, ReceiveCompletion done);

  /// What to answer when the peer closes. The answer goes out as soon as the peer's message is read.
  void SetCloseAnswer(WebSocketClose answer);

  /// Sends a close message. `done`, if given, runs when the peer has answered, has gone, or has run out of time.
  void Close(const WebSocketClose& message, Action done = {});

  /// Drops the connection without a close message. A close that is under way still gets its time.
  void Dispose();

 private:
  friend class WebSocketListener;
  class Connection;

  /// Takes over a connected socket and answers its HTTP request. `done` gets the requested path and query.
  /// Only an upgrade of a path that begins with one of `paths` succeeds.
  void Accept(int descriptor, std::vector<std::string> paths,
              Delegate<void(const WebSocketError* error, const std::string& target)> done);

  std::shared_ptr<Connection> connection_;
};

}  // namespace Engine
