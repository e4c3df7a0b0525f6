#include "sdk/device/NativeTool.h"

#include "sdk/ProxySDK.h"
#include "sdk/device/SDKInterfaceAndroid.h"
#include "sdk/device/SDKInterfaceIos.h"

namespace gd {

void NativeTool::Log(std::string_view text) { ProxySDK::Log(text); }

NativeTool::NativeTool() : FamilyFacade(ForThisPlatform<SDKInterface, SDKInterfaceAndroid, SDKInterfaceIos>()) {}

void NativeTool::vibrator(const std::string& time) {
  Log((Implementation() ? "iOS NativeTool vibrator:1-->" : "iOS NativeTool vibrator:2-->") + time);
  Api().vibrator(time);
}

}  // namespace gd
