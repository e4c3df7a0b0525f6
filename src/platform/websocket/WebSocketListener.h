#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/websocket/WebSocket.h"

namespace Engine {

/// The system does not let this process listen on the address.
RQ_DECLARE_ERROR(ListenerAccessDeniedError, WebSocketError);

/// A peer whose request was upgraded.
struct WebSocketContext {
  /// The path and query that it asked for.
  std::string Target;
  std::shared_ptr<WebSocket> Socket;
};

/// An HTTP listener that upgrades requests to WebSocket connections, from its construction to its destruction.
/// Main thread only; the callbacks run from the frame loop and may destroy the listener.
///
/// Handshakes run side by side. A request that is no upgrade is answered with 400, and one outside the prefixes with
/// 404.
class WebSocketListener {
 public:
  struct Callbacks {
    Delegate<void(WebSocketContext)> Accepted;
    /// One peer was refused or lost before it was accepted; the listener goes on.
    Delegate<void(const WebSocketError&)> Failed;
  };

  /// A prefix is "http://host:port/path/". The host is a numeric address, "localhost", or "+" or "*" for every
  /// interface; port 0 takes a free one. Throws when a prefix is malformed or cannot be listened on.
  WebSocketListener(const std::vector<std::string>& prefixes, Callbacks callbacks);
  WebSocketListener(const WebSocketListener&) = delete;
  WebSocketListener& operator=(const WebSocketListener&) = delete;
  ~WebSocketListener();

  /// The port of each distinct address, in the order of the prefixes.
  std::vector<int> Ports() const;

 private:
  class Acceptor;

  std::vector<std::shared_ptr<Acceptor>> acceptors_;
};

}  // namespace Engine
