#include "sdk/device/SDKInterfaceIos.h"

#include "base/text/Format.h"
#include "engine/app/Application.h"
#include "engine/input/OnScreenKeyboard.h"
#include "sdk/ProxySDK.h"

namespace gd {

void SDKInterfaceIos::openStore(const std::string& appId) {
  Application::OpenUrl(Concat("itms-apps://", StoreHost, "/app/id", appId));
}

void SDKInterfaceIos::vibrator(const std::string& time) { ProxySDK::Log("iOS NativeTool vibrator:3-->" + time); }

int32_t SDKInterfaceIos::getKeyboardHeight() {
  const int32_t height = OnScreenKeyboard::Height();
  ProxySDK::Log(Concat("iOS getKeyboardHeight:height-->", height));
  return height;
}

int32_t SDKInterfaceIos::getVirtualKeyboardHeight() { return OnScreenKeyboard::Height(); }

}  // namespace gd
