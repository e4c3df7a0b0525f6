#pragma once

#include "sdk/bridge/CachedJavaObject.h"
#include "sdk/bridge/ISDKAction.h"

namespace gk {

/// The generic channel on Android. Its first call also gives the Java library the way back, over which any event can be
/// dispatched by name.
class SDKAndroidAction : public gd::ISDKAction {
 public:
  static constexpr char JAVA_CLASS[] = "com.tarnwick.proxylib.BaseJavaWrapper";

  void EngineSendMessage(const std::string& key, const std::string& param) override;
  void OnPrivacyPolicyConfirm(const std::string& buildMode) override;
  bool GetBoolean(const std::string& key, const std::string& param) override;
  std::string GetString(const std::string& key, const std::string& param) override;
  int32_t GetInt(const std::string& key, const std::string& param) override;

 private:
  gd::CachedJavaObject& Wrapper();

  gd::CachedJavaObject wrapper_ = gd::CachedJavaObject::InstanceOf(JAVA_CLASS);
};

}  // namespace gk
