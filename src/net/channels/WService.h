#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/channels/AService.h"
#include "net/channels/WChannel.h"

namespace RQFrame {

/// The channel service for WebSocket: it connects to "ws://" and "wss://" addresses and, when given prefixes, listens.
class WService : public AService {
 public:
  WService() = default;
  /// Also accepts peers under `prefixes` (see `WebSocketListener`). A listener that cannot start is logged, except when
  /// the system denies access, which `New` raises as `ListenerAccessDeniedError`.
  WService(std::vector<std::string> prefixes, ChannelAcceptCallback accept_callback);

  std::shared_ptr<AChannel> GetChannel(int64_t id) const override;
  /// `NotSupportedError`: a WebSocket needs a whole address.
  std::shared_ptr<AChannel> ConnectChannel(const IPEndPoint& end_point) override;
  std::shared_ptr<AChannel> ConnectChannel(const std::string& address) override;
  void Remove(int64_t id) override;
  void Update() override {}

  /// Stops listening and disposes every channel.
  void Dispose() override;

  /// The ports that are being listened on, for prefixes that left the choice to the system.
  std::vector<int> Ports() const;

 protected:
  void OnConstructed() override;

 private:
  void Accept(WebSocketContext context);

  std::vector<std::string> prefixes_;
  std::unique_ptr<WebSocketListener> http_listener_;
  std::map<int64_t, std::shared_ptr<WChannel>> channels_;
};

}  // namespace RQFrame
