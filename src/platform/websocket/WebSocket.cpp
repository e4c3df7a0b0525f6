/*
 * Carries one WebSocket connection, as client or server, through opening, message transfer and
 * closing on the shared socket loop. The public class forwards to a shared `Connection`, which
 * pending operations keep alive. Opening is a chain of asynchronous steps: a client resolves,
 * connects, sets up TLS if asked and requests the upgrade, while a server reads and judges the
 * peer's request; both chains end in `EndOpening`. The state decides which calls are accepted, and
 * one timer guards first the opening and later the close. `Link` lies below the protocol and picks
 * plain TCP or TLS for each read and write.
 */
#include "platform/websocket/WebSocket.h"

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <optional>

#include "platform/http/Network.h"
#include "platform/websocket/SocketAddress.h"
#include "platform/websocket/SocketLoop.h"

namespace Engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

/// A TCP connection with or without TLS. One class for both means that the protocol above is compiled once.
/// The lower-case members are those that Beast expects of a stream.
class Link {
 public:
  using executor_type = tcp::socket::executor_type;

  explicit Link(asio::io_context& loop) : socket_(loop) {}

  /// From here on the bytes go through TLS, to a server that can prove it is `host`.
  asio::ssl::stream<tcp::socket&>& Secure(const std::string& host) {
    // The context may be local, because the OpenSSL session made from it holds its own reference.
    asio::ssl::context context(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.set_verify_mode(asio::ssl::verify_peer);
    // Without a configured trust root, OpenSSL's default paths apply. A file that cannot be loaded
    // throws, which `Attempt` turns into a failed opening.
    if (const std::string root = Network::TrustRoot(); root.empty()) {
      context.set_default_verify_paths();
    } else {
      context.load_verify_file(root);
    }

    SSL* session = tls_.emplace(socket_, context).native_handle();
    const bool is_numeric = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), host.c_str()) == 1;
    if (!is_numeric && !(SSL_set1_host(session, host.c_str()) && SSL_set_tlsext_host_name(session, host.c_str()))) {
      throw WebSocketError("Cannot ask for the certificate of " + host);
    }
    return *tls_;
  }

  executor_type get_executor() { return socket_.get_executor(); }
  tcp::socket& next_layer() { return socket_; }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    WithTopLayer([&](auto& layer) { layer.async_read_some(buffers, std::forward<Handler>(handler)); });
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    WithTopLayer([&](auto& layer) { layer.async_write_some(buffers, std::forward<Handler>(handler)); });
  }

  // Beast calls this at the end of a close to shut down the layer below it, which is the TLS
  // session if there is one and the bare socket otherwise.
  template <class Handler>
  friend void async_teardown(beast::role_type role, Link& link, Handler&& handler) {
    if (link.tls_) return beast::async_teardown(role, *link.tls_, std::forward<Handler>(handler));
    websocket::async_teardown(role, link.socket_, std::forward<Handler>(handler));
  }

 private:
  // `Secure` fills `tls_`, so the same stream moves from plain to encrypted bytes without being
  // rebuilt.
  void WithTopLayer(auto use) { tls_ ? use(*tls_) : use(socket_); }

  // `tls_` refers to this socket, so the socket must be declared first, to be destroyed last, and
  // a `Link` must not move once it is secured.
  tcp::socket socket_;
  std::optional<asio::ssl::stream<tcp::socket&>> tls_;
};

/// Null on success.
using Failure = std::shared_ptr<const WebSocketError>;

Failure ErrorOf(const std::string& message) { return std::make_shared<WebSocketError>(message); }
Failure ErrorOf(error_code failure) { return failure ? ErrorOf(failure.message()) : nullptr; }

/// A peer rejects a close message whose text ends in the middle of a character.
websocket::close_reason ReasonOf(const WebSocketClose& message) {
  const std::string& text = message.Text;
  // Steps back while the first byte to be cut off continues a character. With 124 bytes that end
  // in a two-byte character, the size starts at 123, byte 123 is a continuation, and 122 bytes
  // remain. An uncut text stops at once on its terminating zero.
  size_t size = std::min(text.size(), websocket::reason_string::static_capacity);
  while (size > 0 && (text[size] & 0xC0) == 0x80) --size;
  return {static_cast<websocket::close_code>(message.Status), beast::string_view(text.data(), size)};
}

}  // namespace

/// Pending operations share the connection, and with it their buffers, so it may outlive its `WebSocket`.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
  /// Keeps the connection alive for `function`, which may therefore capture `this`.
  template <class Function>
  auto Handler(Function function) {
    // Results are taken by value and passed on, so one wrapper serves operations with different
    // results.
    return [self = shared_from_this(), function = std::move(function)](auto... results) { function(results...); };
  }

  /// The handler of one step of the opening: it goes on with `step`, which may take the operation's result.
  template <class Step>
  auto NextStep(Step step) {
    return Handler([this, step = std::move(step)](error_code failure, auto... result) {
      // A timeout or `Dispose` changes the state and cancels the running step. Its handler still
      // comes, and must neither go on nor end the opening a second time.
      if (state_ != WebSocketState::Connecting) return;
      if (failure) return EndOpening(ErrorOf(failure));
      // A step without parameters is called without the result, such as the endpoint that a
      // connect yields.
      if constexpr (std::invocable<Step>) {
        Attempt(step);
      } else {
        Attempt([&] { step(result...); });
      }
    });
  }

 public:
  using AcceptCompletion = Delegate<void(const WebSocketError*, const std::string&)>;

  Connection() : stream_(SocketLoop()), resolver_(SocketLoop()), deadline_(SocketLoop()) {
    stream_.binary(true);
    stream_.auto_fragment(false);
    stream_.read_message_max(0);  // messages are handed on in pieces, so their size is the reader's concern
    // Beast calls this when a read meets a control frame. A bare `this` is enough, since the
    // stream is a member of the connection.
    stream_.control_callback([this](websocket::frame_type kind, beast::string_view) {
      if (kind == websocket::frame_type::close) OnPeerClosing();
    });
  }

  WebSocketState State() const { return state_; }
  void SetCloseAnswer(WebSocketClose answer) { close_answer_ = std::move(answer); }

  void Connect(const std::string& url, Completion done) {
    // The state does not return to `None`, so a retry after a failure or a close needs a new
    // `WebSocket`.
    if (state_ != WebSocketState::None) return Complete(std::move(done), ErrorOf("The WebSocket was already started"));
    BeginOpening(std::move(done));
    // Parsing runs inside `Attempt`, so a malformed address reaches `done` as an error instead of
    // being thrown at the caller.
    Attempt([&] { Resolve(SocketAddress::Parse(url)); });
  }

  void Accept(int descriptor, std::vector<std::string> paths, AcceptCompletion done) {
    // The target is read only when the opening ends, because the request has not arrived yet.
    BeginOpening([this, done = std::move(done)](const WebSocketError* error) { done(error, request_.target()); });
    Attempt([&] {
      // The protocol only names the size of an address, and this end never asks for one.
      Socket().assign(tcp::v6(), descriptor);
      http::async_read(stream_.next_layer(), request_buffer_, request_,
                       NextStep([this, paths = std::move(paths)] { AnswerRequest(paths); }));
    });
  }

  void Send(Bytes message, Completion done) {
    // A second send would overwrite `outgoing_` while Beast still reads from it, so it throws as a
    // caller's mistake. A connection that is not open can happen at any time, and is reported
    // through `done`.
    if (sending_) throw InvalidOperationError("A send is already pending");
    if (state_ != WebSocketState::Open) return Complete(std::move(done), ErrorOf("The WebSocket is not open"));
    sending_ = true;
    outgoing_ = std::move(message);
    stream_.async_write(asio::buffer(outgoing_), Handler([this, done = std::move(done)](error_code failure, size_t) {
                          // Cleared before `done` runs, so that `done` may start the next send.
                          sending_ = false;
                          if (!disposed_) done(ErrorOf(failure).get());
                        }));
  }

  void Receive(size_t limit, ReceiveCompletion done) {
    if (received_) throw InvalidOperationError("A receive is already pending");
    if (state_ != WebSocketState::Open)
      return Complete(std::move(done), ErrorOf("The WebSocket is not open"), kNothing);
    received_ = std::move(done);
    // The buffer only grows, so the read is given `limit` as well. After a receive of 4096 bytes,
    // one with a limit of 100 still gets at most 100.
    if (incoming_.size() < limit) incoming_.resize(limit);
    stream_.async_read_some(asio::buffer(incoming_, limit),
                            Handler([this](error_code failure, size_t count) { OnReceived(failure, count); }));
  }

  void Close(const WebSocketClose& message, Action done) {
    const auto closed = [done = std::move(done)](const WebSocketError*) {
      if (done) done();
    };
    // Only an open connection has a close to send. In other states `done` still runs from the
    // loop, and the state stays as it is.
    if (state_ != WebSocketState::Open) return Complete(Completion(closed), nullptr);
    // Set before the close starts, so that further sends and receives are turned down and a second
    // `Close` sends nothing.
    state_ = WebSocketState::Closing;
    // If the peer stays silent, the timer closes the socket. That ends the pending close with an
    // error, and its handler still runs `done`.
    AbortAfter(kCloseTimeout);
    stream_.async_close(ReasonOf(message), Handler([this, closed](error_code) {
                          Abort();
                          if (!disposed_) closed(nullptr);
                        }));
  }

  // Clearing the completions releases what they captured. During a close, the pending handlers
  // keep the connection alive until the peer has answered or the timer has fired.
  void Dispose() {
    disposed_ = true;
    opened_ = nullptr;
    received_ = nullptr;
    if (state_ != WebSocketState::Closing) Abort();
  }

 private:
  static constexpr WebSocketReceiveResult kNothing{};

  tcp::socket& Socket() { return stream_.next_layer().next_layer(); }

  /// Runs a completion from the loop instead of inside the call that it belongs to.
  template <class Done, class... Results>
  void Complete(Done done, Failure error, Results... results) {
    // Error and results are copied into the posted handler. `disposed_` is checked when that
    // handler runs, so a `Dispose` in between still silences `done`.
    asio::post(SocketLoop(), Handler([=, this, done = std::move(done)] {
                 if (done && !disposed_) done(error.get(), results...);
               }));
  }

  /// Ends every pending operation with an error.
  void Abort() {
    state_ = WebSocketState::Closed;
    error_code ignored;
    resolver_.cancel();
    deadline_.cancel();
    // Closing the socket cancels its reads and writes, whose handlers then run with an error. An
    // error of the close itself changes nothing, as the connection is over either way.
    std::ignore = Socket().close(ignored);
  }

  void AbortAfter(std::chrono::seconds time) {
    deadline_.expires_after(time);
    deadline_.async_wait(Handler([this](error_code cancelled) {
      // A timer that has already expired can no longer be cancelled, so its handler may come after
      // the opening has succeeded. The check of the state keeps it from ending an open connection.
      if (cancelled || state_ == WebSocketState::Open) return;
      if (state_ == WebSocketState::Connecting) return EndOpening(ErrorOf("The WebSocket handshake timed out"));
      Abort();
    }));
  }

  // Opening, from either side.

  void BeginOpening(Completion done) {
    state_ = WebSocketState::Connecting;
    opened_ = std::move(done);
    AbortAfter(kHandshakeTimeout);
  }

  // Settles the state at once but posts the completion, and empties `opened_` so that it cannot be
  // reported again.
  void EndOpening(Failure error) {
    if (error) {
      Abort();
    } else {
      state_ = WebSocketState::Open;
      deadline_.cancel();
      error_code ignored;
      // Small messages then go out without waiting for earlier ones to be acknowledged. The
      // connection works without the option, so a failure is ignored.
      std::ignore = Socket().set_option(tcp::no_delay(true), ignored);
    }
    Complete(std::exchange(opened_, nullptr), error);
  }

  // Later steps run from loop handlers, where no caller of `Connect` or `Accept` could catch an
  // exception, so it becomes the error of the opening.
  void Attempt(std::invocable auto step) {
    try {
      step();
    } catch (const std::exception& error) {
      EndOpening(ErrorOf(error.what()));
    }
  }

  void Resolve(SocketAddress address) {
    if (address.Scheme != "ws" && address.Scheme != "wss")
      throw WebSocketError("Only ws and wss addresses can be opened");
    // Kept as a member because later steps need the host, target and authority after this call has
    // returned.
    address_ = std::move(address);
    resolver_.async_resolve(address_.Host, std::to_string(address_.Port),
                            NextStep([this](const tcp::resolver::results_type& endpoints) {
                              // Tries the resolved endpoints in turn until one connects.
                              asio::async_connect(Socket(), endpoints, NextStep([this] { OnConnected(); }));
                            }));
  }

  void OnConnected() {
    if (!address_.IsSecure()) return RequestUpgrade();
    // TLS must stand before the upgrade is requested, or the path and headers would go out in the
    // clear.
    auto& tls = stream_.next_layer().Secure(address_.Host);
    tls.async_handshake(asio::ssl::stream_base::client, NextStep([this] { RequestUpgrade(); }));
  }

  void RequestUpgrade() {
    stream_.async_handshake(address_.Authority, address_.Target, NextStep([this] { EndOpening(nullptr); }));
  }

  // The added slash makes prefixes match whole path segments: "/games?x=1" becomes "/games/",
  // which does not begin with "/game/". The path is judged before the upgrade, so a plain request
  // outside the prefixes gets 404, not 400.
  void AnswerRequest(const std::vector<std::string>& paths) {
    // "/game" belongs to the prefix "/game/".
    const std::string path = std::string(request_.target().substr(0, request_.target().find('?'))) + '/';
    if (std::ranges::none_of(paths, [&](const std::string& prefix) { return path.starts_with(prefix); })) {
      return Refuse(http::status::not_found);
    }
    if (!websocket::is_upgrade(request_)) return Refuse(http::status::bad_request);
    // The request has already been taken from the socket, so it is handed to Beast instead of
    // being read again.
    stream_.async_accept(request_, NextStep([this] { EndOpening(nullptr); }));
  }

  // The text is a member because the write uses it after this call returns. The opening ends only
  // after the write, since `EndOpening` closes the socket and would cut the answer short.
  void Refuse(http::status status) {
    refusal_ = "HTTP/1.1 " + std::to_string(static_cast<int>(status)) + " " +
               std::string(http::obsolete_reason(status)) + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    asio::async_write(Socket(), asio::buffer(refusal_), NextStep([this] {
                        EndOpening(ErrorOf("The request is no WebSocket upgrade of a served path"));
                      }));
  }

  // Receiving.

  void OnReceived(error_code failure, size_t count) {
    // While a close is under way, the failure is left to that close, whose handler aborts the
    // connection itself.
    if (failure && state_ == WebSocketState::Open) Abort();
    // Taken out first, so that `done` may ask for the next piece. It is already empty when the
    // peer's close or `Dispose` has dealt with the receive.
    if (const auto done = std::exchange(received_, nullptr)) {
      done(ErrorOf(failure).get(),
           {.Data = ByteView(incoming_).first(count), .EndOfMessage = stream_.is_message_done()});
    }
  }

  /// Beast is about to echo the peer's status. A close that starts now takes the write lock first, and so answers
  /// instead.
  void OnPeerClosing() {
    // If this end began the close, the state is already `Closing` and nothing more is sent.
    Close(close_answer_, nullptr);
    // The pending receive ends here as a close, without an error. The read's own failure follows
    // later and finds no completion left.
    Complete(std::exchange(received_, nullptr), nullptr, WebSocketReceiveResult{.EndOfMessage = true, .IsClose = true});
  }

  websocket::stream<Link, /*deflateSupported=*/false> stream_;
  tcp::resolver resolver_;
  asio::steady_timer deadline_;
  WebSocketState state_ = WebSocketState::None;
  bool disposed_ = false;
  bool sending_ = false;
  Completion opened_;
  // Set while a receive is pending, which is also how a second one is noticed.
  ReceiveCompletion received_;
  WebSocketClose close_answer_;
  // Pending writes and reads point into these two buffers, so they must not be resized until the
  // operation ends.
  Bytes outgoing_;
  Bytes incoming_;

  SocketAddress address_;
  beast::flat_buffer request_buffer_;
  http::request<http::string_body> request_;
  std::string refusal_;
};

WebSocket::WebSocket() : connection_(std::make_shared<Connection>()) {}
// The connection may live on through its handlers, but after this it calls no completion.
WebSocket::~WebSocket() { Dispose(); }

WebSocketState WebSocket::State() const { return connection_->State(); }
void WebSocket::Connect(const std::string& url, Completion done) { connection_->Connect(url, std::move(done)); }
void WebSocket::Send(Bytes message, Completion done) { connection_->Send(std::move(message), std::move(done)); }
void WebSocket::Receive(size_t limit, ReceiveCompletion done) { connection_->Receive(limit, std::move(done)); }
void WebSocket::SetCloseAnswer(WebSocketClose answer) { connection_->SetCloseAnswer(std::move(answer)); }
void WebSocket::Dispose() { connection_->Dispose(); }

void WebSocket::Close(const WebSocketClose& message, Action done) { connection_->Close(message, std::move(done)); }

void WebSocket::Accept(int descriptor, std::vector<std::string> paths,
                       Delegate<void(const WebSocketError*, const std::string&)> done) {
  connection_->Accept(descriptor, std::move(paths), std::move(done));
}

}  // namespace Engine
