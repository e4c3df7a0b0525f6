#pragma once

#include <map>
#include <memory>
#include <string>

#include "net/channels/AService.h"
#include "net/sessions/Session.h"

namespace RQFrame {

/// Only `WebSocket` has a channel service.
enum class NetworkProtocol { KCP = 0, TCP = 1, WebSocket = 2, WXSocket = 3 };

/// The game's table of sessions over one channel service. Main thread only.
///
///     const auto network = New<NetworkService>();
///     network->init(NetworkProtocol::WebSocket);
///     network->MessageDispatcher = dispatcher;
///     const auto session = network->Create("wss://gate.example/play", on_error);
///
/// An error is only reported: the session stays until its owner removes it. Unknown ids are ignored.
class NetworkService : public RQObject {
 public:
  /// To listen, put a `WService` with prefixes here, and have it call `OnAccept`.
  std::shared_ptr<AService> Service;
  /// Given to each session that is created by address.
  std::shared_ptr<IMessageDispatcher> MessageDispatcher;

  void init(NetworkProtocol protocol);

  int32_t Count() const { return static_cast<int32_t>(sessions_.size()); }
  std::shared_ptr<Session> Get(int64_t id) const;

  /// The session can send at once; its messages leave when the connection is open. `error_callback` may be null.
  /// Without a channel service these throw `NullReferenceError`.
  std::shared_ptr<Session> Create(const std::string& address, ChannelErrorCallback error_callback);
  std::shared_ptr<Session> Create(const IPEndPoint& end_point, ChannelErrorCallback error_callback);

  /// Starts a session on an accepted channel. It drops its messages until it is given a dispatcher.
  std::shared_ptr<Session> OnAccept(const std::shared_ptr<AChannel>& channel);

  /// See `Session::Send`: the caller's bytes are scrambled in place.
  void Send(const std::shared_ptr<Session>& session, std::span<uint8_t> data);
  void Send(int64_t session_id, std::span<uint8_t> data) { Send(Get(session_id), data); }

  void AddErrorCallback(int64_t session_id, ChannelErrorCallback error_callback);

  /// Takes the session out of the table and disposes it.
  virtual void Remove(int64_t id);
  void Update();

  /// Disposes every session and the channel service.
  void Dispose() override;

 private:
  AService& RequireService() const;
  std::shared_ptr<Session> AddSession(const std::shared_ptr<AChannel>& channel, ChannelErrorCallback error_callback);

  std::map<int64_t, std::shared_ptr<Session>> sessions_;
};

}  // namespace RQFrame
