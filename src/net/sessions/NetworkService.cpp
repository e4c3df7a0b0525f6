#include "net/sessions/NetworkService.h"

#include "foundation/log/Log.h"
#include "net/channels/WService.h"

namespace RQFrame {

void NetworkService::init(NetworkProtocol protocol) {
  if (protocol == NetworkProtocol::WebSocket) Service = New<WService>();
}

std::shared_ptr<Session> NetworkService::Get(int64_t id) const {
  const auto found = sessions_.find(id);
  return found == sessions_.end() ? nullptr : found->second;
}

std::shared_ptr<Session> NetworkService::Create(const std::string& address, ChannelErrorCallback error_callback) {
  const auto session = AddSession(RequireService().ConnectChannel(address), std::move(error_callback));
  session->SetMessageDispatcher(MessageDispatcher);
  return session;
}

std::shared_ptr<Session> NetworkService::Create(const IPEndPoint& end_point, ChannelErrorCallback error_callback) {
  const auto session = AddSession(RequireService().ConnectChannel(end_point), std::move(error_callback));
  session->Start();
  return session;
}

std::shared_ptr<Session> NetworkService::OnAccept(const std::shared_ptr<AChannel>& channel) {
  const auto session = AddSession(channel, nullptr);
  session->Start();
  return session;
}

void NetworkService::Send(const std::shared_ptr<Session>& session, std::span<uint8_t> data) {
  if (session) session->Send(data);
}

void NetworkService::AddErrorCallback(int64_t session_id, ChannelErrorCallback error_callback) {
  if (const auto session = Get(session_id)) session->AddErrorCallback(std::move(error_callback));
}

void NetworkService::Remove(int64_t id) {
  if (const auto entry = sessions_.extract(id)) entry.mapped()->Dispose();
}

void NetworkService::Update() {
  if (Service) Service->Update();
}

void NetworkService::Dispose() {
  const auto self = Shared(this);  // a callback that is dropped below may be the last owner
  Log::InfoToFile("[NetworkService] Dispose:" + ToString());
  MessageDispatcher = nullptr;
  for (const auto& [id, session] : std::map(sessions_)) session->Dispose();
  sessions_.clear();
  if (const auto service = std::exchange(Service, nullptr)) service->Dispose();
  RQObject::Dispose();
}

AService& NetworkService::RequireService() const {
  if (!Service) throw NullReferenceError("The network service has no channel service");
  return *Service;
}

std::shared_ptr<Session> NetworkService::AddSession(const std::shared_ptr<AChannel>& channel,
                                                    ChannelErrorCallback error_callback) {
  const auto session = New<Session>();
  session->Awake(channel);
  session->AddErrorCallback(std::move(error_callback));
  sessions_[session->Id()] = session;
  return session;
}

}  // namespace RQFrame
