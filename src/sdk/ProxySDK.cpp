#include "sdk/ProxySDK.h"

#include "base/ProcessWide.h"
#include "engine/EngineLog.h"
#include "foundation/log/Log.h"
#include "sdk/bridge/FamilyFacade.h"
#include "sdk/bridge/SDKAndroidAction.h"
#include "sdk/bridge/SDKiOSAction.h"

namespace gd {

ProxySDK* ProxySDK::getInstance() { return &ProcessWide<ProxySDK>(); }

void ProxySDK::Log(std::string_view str) {
  if (isDebug) EngineLog::Info(Concat(kLogPrefix, str));
}

void ProxySDK::AddEvent(const std::string& eventName, Callback callback, const std::string& str,
                        const std::string& json) {
  Register(eventName, std::move(callback));
  SDKAction.doAction(eventName, str, json);
}

void ProxySDK::AddEventExt(const std::string& eventName, Callback callback, const std::string& jsonStr) {
  if (!Channel()) return;
  Register(eventName, std::move(callback));
  api_->EngineSendMessage(eventName, jsonStr);
}

void ProxySDK::listenerEvent(const std::string& eventName, Callback callback) {
  if (Channel()) Register(eventName, std::move(callback));
}

// A callback that is let go of may own anything, so each of these four frees it only after the lock.

void ProxySDK::Register(const std::string& event_name, Callback callback) {
  if (!callback) return;
  const std::scoped_lock lock(events_mutex_);
  std::swap(events_[event_name], callback);
}

void ProxySDK::RemoveEvent(const std::string& eventName) {
  Events::node_type removed;
  const std::scoped_lock lock(events_mutex_);
  removed = events_.extract(eventName);
}

void ProxySDK::RemoveEvent(const std::string& eventName, const Callback& callback) {
  Events::node_type removed;
  const std::scoped_lock lock(events_mutex_);
  const auto found = events_.find(eventName);
  if (found != events_.end() && found->second == callback) removed = events_.extract(found);
}

void ProxySDK::RemoveAllEvents() {
  Events removed;
  const std::scoped_lock lock(events_mutex_);
  removed.swap(events_);
}

void ProxySDK::DispatchEvent(const std::string& eventName, const std::string& arg) {
  const std::scoped_lock lock(events_mutex_);
  const auto found = events_.find(eventName);
  if (found != events_.end()) AddTaskInMainThread([callback = found->second, arg = arg] { callback(arg); });
}

void ProxySDK::Update() {
  TaskInMainThread.Drain([](const Action& task) { RQFrame::Log::Try(task); });
}

void ProxySDK::initAPI() {
  if (!api_) api_ = ForThisPlatform<ISDKAction, gk::SDKAndroidAction, gk::SDKiOSAction>();
}

ISDKAction* ProxySDK::Channel() {
  initAPI();
  return api_.get();
}

void ProxySDK::OnPrivacyPolicyConfirm(const std::string& buildMode) {
  if (Channel()) api_->OnPrivacyPolicyConfirm(buildMode);
}

std::string ProxySDK::GetString(const std::string& key, const std::string& param) {
  return Channel() ? api_->GetString(key, param) : "";
}

bool ProxySDK::GetBoolean(const std::string& key, const std::string& param) {
  return Channel() && api_->GetBoolean(key, param);
}

int32_t ProxySDK::GetInt(const std::string& key, const std::string& param) {
  return Channel() ? api_->GetInt(key, param) : ISDKAction::kNoAnswer;
}

}  // namespace gd
