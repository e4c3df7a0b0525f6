#pragma once

#include "sdk/bridge/EventRelay.h"
#include "sdk/bridge/ISDKAction.h"

namespace gk {

/// The generic channel on iOS, where nothing is at its other end.
class SDKiOSAction : public gd::ISDKAction {
 public:
  void EngineSendMessage(const std::string& /*key*/, const std::string& /*param*/) override {}
  void OnPrivacyPolicyConfirm(const std::string& /*buildMode*/) override {}
  bool GetBoolean(const std::string& /*key*/, const std::string& /*param*/) override { return false; }
  std::string GetString(const std::string& /*key*/, const std::string& /*param*/) override { return ""; }
  int32_t GetInt(const std::string& /*key*/, const std::string& /*param*/) override { return kNoAnswer; }
};

/// The way back for native iOS code, which would be given this entry. Any thread.
struct SDKiOSProxy {
  using OCSendToEngineMessage = void (*)(const char* key, const char* param);

  static void ocSendToEngineMessage(const char* key, const char* param) { gd::DispatchFromNative(key, param); }
};

}  // namespace gk
