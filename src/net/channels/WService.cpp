#include "net/channels/WService.h"

#include "foundation/log/Log.h"

namespace RQFrame {

WService::WService(std::vector<std::string> prefixes, ChannelAcceptCallback accept_callback)
    : prefixes_(std::move(prefixes)) {
  if (!accept_callback) throw ArgumentNullError("accept_callback");
  AcceptCallback += std::move(accept_callback);
}

void WService::OnConstructed() {
  AService::OnConstructed();
  if (prefixes_.empty()) return;
  try {
    http_listener_ = std::make_unique<WebSocketListener>(
        prefixes_, WebSocketListener::Callbacks{
                       .Accepted = BindWeak(this, &WService::Accept),
                       .Failed = [](const WebSocketError& error) { Log::Exception(error, ""); },
                   });
  } catch (const ListenerAccessDeniedError& error) {
    throw ListenerAccessDeniedError(std::string(error.what()) +
                                    ". Listen on port 8080, or have an administrator open the prefix's port to all "
                                    "users: sysctl net.ipv4.ip_unprivileged_port_start=PORT");
  } catch (const std::exception& error) {
    Log::Exception(error, "");
  }
}

void WService::Accept(WebSocketContext context) {
  try {
    const auto channel = New<WChannel>(std::move(context), Shared(this));
    channels_[channel->Id()] = channel;
    OnAccept(channel);
  } catch (...) {
    Log::CurrentException("");
  }
}

std::shared_ptr<AChannel> WService::GetChannel(int64_t id) const {
  const auto found = channels_.find(id);
  return found == channels_.end() ? nullptr : found->second;
}

std::shared_ptr<AChannel> WService::ConnectChannel(const IPEndPoint&) {
  throw NotSupportedError("Connecting a WebSocket by end point is not implemented");
}

std::shared_ptr<AChannel> WService::ConnectChannel(const std::string& address) {
  const auto channel = New<WChannel>(std::make_shared<WebSocket>(), Shared(this));
  channels_[channel->Id()] = channel;
  channel->ConnectAsync(address);
  return channel;
}

void WService::Remove(int64_t id) {
  if (const auto entry = channels_.extract(id)) entry.mapped()->Dispose();
}

void WService::Dispose() {
  const auto self = Shared(this);  // a subscriber may be the last owner
  http_listener_.reset();
  AcceptCallback.Clear();
  while (!channels_.empty()) Remove(channels_.begin()->first);
  AService::Dispose();
}

std::vector<int> WService::Ports() const { return http_listener_ ? http_listener_->Ports() : std::vector<int>(); }

}  // namespace RQFrame
