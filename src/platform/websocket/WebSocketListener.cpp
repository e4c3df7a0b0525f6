/*
 * Accepts TCP peers on the addresses named by a list of prefixes and hands them over as upgraded
 * WebSockets. Prefixes with the same endpoint share one `Acceptor`, which collects their paths. An
 * accepted descriptor goes to a new `WebSocket`, which waits in the acceptor's list until its
 * handshake ends and a callback gets the outcome.
 */
#include "platform/websocket/WebSocketListener.h"

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <list>

#include "platform/websocket/SocketAddress.h"
#include "platform/websocket/SocketLoop.h"

namespace Engine {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

/// An accept fails when descriptors run out, and would fail again at once.
constexpr std::chrono::milliseconds kPauseAfterFailure{250};

struct Prefix {
  tcp::endpoint Endpoint;
  std::string Path;
};

Prefix ParsePrefix(std::string text) {
  constexpr std::string_view kScheme = "http://";
  if (!text.starts_with(kScheme)) throw FormatError("A listener prefix must begin with http://: " + text);
  if (text.find_first_of("+*") == kScheme.size()) text.replace(kScheme.size(), 1, "0.0.0.0");

  const SocketAddress parts = SocketAddress::Parse(text);
  error_code failure;
  // No name is looked up here. "localhost" is mapped by hand, and any other name fails to parse as
  // an address.
  const auto address = asio::ip::make_address(parts.Host == "localhost" ? "127.0.0.1" : parts.Host, failure);
  if (failure) throw FormatError("A listener prefix must name a numeric address: " + text);
  return {{address, parts.Port}, parts.Target};
}

// Opens, binds and listens in one step, and turns a system error into one that names the port,
// with a type of its own for denied access.
tcp::acceptor Listen(const tcp::endpoint& endpoint) {
  try {
    return {SocketLoop(), endpoint};
  } catch (const boost::system::system_error& error) {
    const std::string message =
        "Cannot listen on port " + std::to_string(endpoint.port()) + ": " + error.code().message();
    if (error.code() == asio::error::access_denied) throw ListenerAccessDeniedError(message);
    throw WebSocketError(message);
  }
}

}  // namespace

/// Listens on one address. Pending operations hold it weakly, so it stops when the listener lets go of it.
class WebSocketListener::Acceptor : public std::enable_shared_from_this<Acceptor> {
 public:
  Acceptor(const tcp::endpoint& endpoint, Callbacks callbacks)
      : requested_(endpoint), acceptor_(Listen(endpoint)), pause_(SocketLoop()), callbacks_(std::move(callbacks)) {}

  const tcp::endpoint& Requested() const { return requested_; }
  // Asks the socket, because a prefix with port 0 learns its real port only from the system.
  int Port() const { return acceptor_.local_endpoint().port(); }
  void AddPath(std::string path) { paths_.push_back(std::move(path)); }

  // Needs a shared owner for `weak_from_this`, so it cannot be called from the constructor.
  void AcceptNext() {
    acceptor_.async_accept([weak = weak_from_this()](error_code failure, tcp::socket peer) {
      const auto self = weak.lock();
      if (!self) return;
      if (failure) return self->PauseAfter(failure);
      // The next accept is started first, so that a slow handshake does not hold up other peers.
      // `release` then gives up the descriptor, which the new `WebSocket` owns from there on.
      self->AcceptNext();
      self->Upgrade(peer.release());
    });
  }

 private:
  void PauseAfter(error_code failure) {
    pause_.expires_after(kPauseAfterFailure);
    pause_.async_wait([weak = weak_from_this()](error_code) {
      if (const auto self = weak.lock()) self->AcceptNext();
    });
    // Called last, because the callback may destroy the listener. The timer is already set by then
    // and holds the acceptor only weakly.
    callbacks_.Failed(WebSocketError(failure.message()));
  }

  void Upgrade(int descriptor) {
    const auto entry = upgrading_.insert(upgrading_.end(), std::make_shared<WebSocket>());
    (*entry)->Accept(descriptor, paths_,
                     [weak = weak_from_this(), entry](const auto* error, const std::string& target) {
                       // The lock must come before `entry` is used, since the list that it points
                       // into belongs to the acceptor.
                       const auto self = weak.lock();
                       if (!self) return;
                       // The socket is moved out and its entry erased before either callback runs.
                       // On an error the context is the last owner, so the socket is disposed of
                       // on return.
                       WebSocketContext context{target, std::move(*entry)};
                       self->upgrading_.erase(entry);
                       if (error) return self->callbacks_.Failed(*error);
                       self->callbacks_.Accepted(std::move(context));
                     });
  }

  // The endpoint as the prefix stated it, so two prefixes with port 0 on one address compare equal
  // and share a port.
  tcp::endpoint requested_;
  tcp::acceptor acceptor_;
  asio::steady_timer pause_;
  Callbacks callbacks_;
  std::vector<std::string> paths_;
  std::list<std::shared_ptr<WebSocket>> upgrading_;
};

WebSocketListener::WebSocketListener(const std::vector<std::string>& prefixes, Callbacks callbacks) {
  if (!callbacks.Accepted || !callbacks.Failed) throw ArgumentNullError("callbacks");
  for (const std::string& text : prefixes) {
    Prefix prefix = ParsePrefix(text);
    auto acceptor = std::ranges::find(acceptors_, prefix.Endpoint, &Acceptor::Requested);
    if (acceptor == acceptors_.end()) {
      acceptor = acceptors_.insert(acceptor, std::make_shared<Acceptor>(prefix.Endpoint, callbacks));
    }
    (*acceptor)->AddPath(std::move(prefix.Path));
  }
  // Accepting starts only after every prefix has been added, so no peer is judged against an
  // incomplete list of paths, and a prefix that throws leaves nothing accepted.
  for (const auto& acceptor : acceptors_) acceptor->AcceptNext();
}

// Letting go of the acceptors also destroys the sockets still in their handshakes, which end
// without a callback.
WebSocketListener::~WebSocketListener() = default;

std::vector<int> WebSocketListener::Ports() const {
  std::vector<int> ports;
  for (const auto& acceptor : acceptors_) ports.push_back(acceptor->Port());
  return ports;
}

}  // namespace Engine
