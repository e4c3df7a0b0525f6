#pragma once

#include <map>
#include <memory>

#include "net/channels/AChannel.h"
#include "net/sessions/MessageDispatcher.h"
#include "net/sessions/Messages.h"

namespace RQFrame {

/// The game's end of one channel. It scrambles what it sends (Tone), and dispatches what it receives as unscrambled
/// text with opcode 0. Owned by a `NetworkService`; main thread only.
class Session : public RQObject {
 public:
  /// Binds the session to its channel. Whatever needs the channel throws `NullReferenceError` before this.
  void Awake(std::shared_ptr<AChannel> channel);
  void init() {}
  void Start();

  /// Without a dispatcher, messages are dropped.
  void SetMessageDispatcher(std::shared_ptr<IMessageDispatcher> dispatcher) {
    message_dispatcher_ = std::move(dispatcher);
  }
  void AddErrorCallback(ChannelErrorCallback callback) { Channel().ErrorCallback += std::move(callback); }

  int32_t Error() const { return Channel().Error; }
  void SetError(int32_t error) { Channel().Error = error; }
  RQFrame::ChannelType ChannelType() const { return Channel().ChannelType(); }

  /// Scrambles `data` in place, so the caller's bytes change, and sends a copy.
  void Send(std::span<uint8_t> data);
  /// Sends the stream's bytes as they are, not scrambled.
  void Send(const MemoryStream& stream) { Channel().Send(stream); }

  // Typed messages have no form on the wire, so these send nothing.
  void Send(const IMessage&) {}
  void Send(uint16_t /*opcode*/, const Value& /*message*/) {}
  /// Throws on a disposed session.
  void Reply(const IResponse& message);

  /// Unscrambles one message in place and dispatches it. What goes wrong is logged.
  void OnRead(MemoryStream& stream);

  /// Fails the pending requests and disposes the channel. The session stays in its service's table until it is removed.
  void Dispose() override;

 protected:
  /// The pending requests by id, for a subclass that frames requests.
  std::map<int32_t, Delegate<void(const std::shared_ptr<IResponse>&)>> request_callback_;

 private:
  AChannel& Channel() const;
  void FailPendingRequests();

  std::shared_ptr<AChannel> channel_;
  std::shared_ptr<IMessageDispatcher> message_dispatcher_;
};

}  // namespace RQFrame
