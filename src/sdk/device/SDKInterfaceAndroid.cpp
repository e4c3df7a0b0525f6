#include "sdk/device/SDKInterfaceAndroid.h"

#include "base/text/NumberText.h"
#include "platform/java/AndroidPlayer.h"
#include "sdk/ProxySDK.h"
#include "sdk/ProxySDKActionType.h"
#include "sdk/bridge/EventRelay.h"

namespace gd {
namespace {

using Event = ProxySDKActionType;

class SDKAndroidListener : public EventRelay {
 public:
  SDKAndroidListener()
      : EventRelay("com.tarnwick.proxylib.core.NativeToolListener",
                   {
                       {"halfwayLink", Event::NATIVE_HALFWAY_LINK},
                       {"netStateChange", Event::NATIVE_NET_STATE_CHANGE},
                       {"printLogCallback", Event::LOG_INFO_},
                       {"reportLogCallback", Event::REPORT_LOG},
                       {"intentExtrasMessageCallback", Event::NATIVE_INTENT_EXTRAS_MESSAGE},
                       {"callbackToEngineVirtualKeyboardHeight", Event::NATIVE_VIRTUAL_KEYBOARD_HEIGHT},
                   }) {}
};

}  // namespace

std::string SDKInterfaceAndroid::getVersion() {
  if (!activity_.Get()) return kDefaultVersion;
  return utilities_.CallOr<std::string>(kDefaultVersion, "getAppVersion", activity_.Get());
}

bool SDKInterfaceAndroid::checkPackageInstall(const std::string& packageName) {
  return InActivity<bool>(utilities_, "checkPackageExist", packageName);
}

void SDKInterfaceAndroid::restartApp() {
  ProxySDK::Log("SDKInterfaceAndroid restartApp");
  InActivity(utilities_, "restartApp");
}

void SDKInterfaceAndroid::vibrator(const std::string& time) {
  if (!activity_.Get() || !tools_.Get()) return;
  const bool has_vibrated = InActivity<bool>(tools_, "vibrator", time);
  ProxySDK::getInstance()->DispatchEvent(Event::NATIVE_VIBRATOR, has_vibrated ? "1" : "0");
}

std::string SDKInterfaceAndroid::notchScreenData() {
  return activity_.Get() ? tools_.Call<std::string>("getNotchScreenData") : "";
}

void SDKInterfaceAndroid::alertGoogleApiTips(const std::string& codeStr) {
  utilities_.Call("alertGoogleApiTips", TryParse<int32_t>(codeStr).value_or(0));
}

int32_t SDKInterfaceAndroid::getKeyboardHeight() {
  const JavaObject activity = AndroidPlayer::CurrentActivity();
  return activity ? AndroidPlayer::CoveredHeight(activity) : 0;
}

int32_t SDKInterfaceAndroid::getVirtualKeyboardHeight() {
  return utilities_.Call<int32_t>("getVirtualKeyboardHeight", activity_.Get());
}

int64_t SDKInterfaceAndroid::getAvailableSize(const std::string& path) {
  return tools_.CallOr(kUnknownSize, "getAvailableSize", path);
}

void SDKInterfaceAndroid::CheckListener() {
  if (!utilities_.Get()) return;
  ProxySDK::Log("checkNativeToolListener");
  utilities_.CheckListener<SDKAndroidListener>("isSetListener", "setListener");
}

}  // namespace gd
