#pragma once

#include <memory>
#include <string>

#include "net/channels/AChannel.h"
#include "net/channels/NetworkHelper.h"

namespace RQFrame {

using ChannelAcceptCallback = Delegate<void(const std::shared_ptr<AChannel>& channel)>;

/// Makes the channels of one protocol and owns them by id. Main thread only.
class AService : public RQObject {
 public:
  /// Gets each channel that a listener accepted. The channel is not yet started.
  Multicast<void(const std::shared_ptr<AChannel>& channel)> AcceptCallback;

  /// Null for an unknown id.
  virtual std::shared_ptr<AChannel> GetChannel(int64_t id) const = 0;

  /// These give the channel at once; it connects in later frames.
  virtual std::shared_ptr<AChannel> ConnectChannel(const IPEndPoint& end_point) = 0;
  virtual std::shared_ptr<AChannel> ConnectChannel(const std::string& address) = 0;

  /// Forgets the channel and disposes it.
  virtual void Remove(int64_t channel_id) = 0;
  virtual void Update() = 0;

 protected:
  void OnAccept(const std::shared_ptr<AChannel>& channel) { AcceptCallback(channel); }
};

}  // namespace RQFrame
