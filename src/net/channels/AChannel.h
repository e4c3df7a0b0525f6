#pragma once

#include <memory>

#include "base/io/MemoryStream.h"
#include "base/objects/Delegate.h"
#include "foundation/objects/RQObject.h"

namespace RQFrame {

class AChannel;
class AService;

enum class ChannelType { Connect = 0, Accept = 1 };

/// Gets the channel and one of `ErrorCode`'s numbers.
using ChannelErrorCallback = Delegate<void(const std::shared_ptr<AChannel>& channel, int32_t error)>;

/// One connection that carries whole messages. Its service owns it until `Dispose`, which is the only thing that ends
/// it: an error is only reported. Main thread only.
class AChannel : public RQObject {
 public:
  /// The last error code.
  int32_t Error = 0;
  Multicast<void(const std::shared_ptr<AChannel>& channel, int32_t error)> ErrorCallback;
  /// Gets each message in the channel's own stream, which the next message overwrites.
  Multicast<void(MemoryStream& message)> ReadCallback;

  RQFrame::ChannelType ChannelType() const { return channel_type_; }
  /// Null once the service has gone.
  std::shared_ptr<AService> Service() const { return service_.lock(); }

  /// Takes the channel out of its service and lets go of the subscribers.
  void Dispose() override;

  virtual void Start() = 0;
  /// Sends all of the stream's bytes, whatever its position.
  virtual void Send(const MemoryStream& stream) = 0;
  virtual void Send(Bytes data) = 0;

 protected:
  AChannel(const std::shared_ptr<AService>& service, RQFrame::ChannelType channel_type)
      : channel_type_(channel_type), service_(service) {}

  void OnRead(MemoryStream& stream) { ReadCallback(stream); }
  /// Sets `Error`, and tells the subscribers unless the channel is disposed.
  void OnError(int32_t error);

 private:
  RQFrame::ChannelType channel_type_;
  std::weak_ptr<AService> service_;
};

}  // namespace RQFrame
