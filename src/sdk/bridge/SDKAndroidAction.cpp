#include "sdk/bridge/SDKAndroidAction.h"

#include "platform/java/JavaListener.h"
#include "sdk/ProxySDK.h"

namespace gk {
namespace {

class SDKAndroidProxy : public JavaListener {
 public:
  SDKAndroidProxy() : JavaListener("com.tarnwick.proxylib.BaseJavaJni") {
    Implement("JavaSendEngineMessage", [](JavaArguments arguments) {
      if (arguments.empty() || arguments[0].IsNull()) return;
      gd::ProxySDK::getInstance()->DispatchEvent(TextAt(arguments, 0), TextAt(arguments, 1));
    });
  }
};

}  // namespace

gd::CachedJavaObject& SDKAndroidAction::Wrapper() {
  return wrapper_.GiveListenerOnce<SDKAndroidProxy>("setJavaToClientBridge");
}

void SDKAndroidAction::EngineSendMessage(const std::string& key, const std::string& param) {
  Wrapper().Call("EngineSendMessage", key, param);
}

void SDKAndroidAction::OnPrivacyPolicyConfirm(const std::string& buildMode) {
  Wrapper().Call("onPrivacyPolicyConfirm", buildMode);
}

bool SDKAndroidAction::GetBoolean(const std::string& key, const std::string& param) {
  return Wrapper().Call<bool>("GetBoolean", key, param);
}

std::string SDKAndroidAction::GetString(const std::string& key, const std::string& param) {
  return Wrapper().Call<std::string>("GetString", key, param);
}

int32_t SDKAndroidAction::GetInt(const std::string& key, const std::string& param) {
  return Wrapper().CallOr(kNoAnswer, "GetInt", key, param);
}

}  // namespace gk
