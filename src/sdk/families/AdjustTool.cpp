#include "sdk/families/AdjustTool.h"

#include "sdk/ProxySDK.h"
#include "sdk/ProxySDKActionType.h"
#include "sdk/families/AdjustInterfaceAndroid.h"

namespace gd {
namespace {

class AdjustInterfaceIos : public AdjustInterface {};

}  // namespace

AdjustAndroidListener::AdjustAndroidListener() : JavaListener("com.tarnwick.proxylib.adjust.AdjustListener") {
  Implement("advertisingIdCallback", [](JavaArguments arguments) {
    const std::string result = TextAt(arguments, 0);
    ProxySDK::Log("advertisingIdCallback:data:" + result);
    ProxySDK::getInstance()->DispatchEvent(ProxySDKActionType::ADJUST_GET_ADVERTISINGID, result);
  });
  Implement("getAdjustAttributtionCallback", [](JavaArguments) {});
}

std::string AdjustInterfaceAndroid::getAdvertisingId() { return bridge_.Call<std::string>("getAdjustId"); }

void AdjustInterfaceAndroid::trackEvent(const std::string& key, const std::string& jsonStr) {
  bridge_.Call("trackEvent", key, jsonStr);
}

void AdjustInterfaceAndroid::trackPurchaseEvent(const std::string& json) { bridge_.Call("trackPurchaseEvent", json); }

void AdjustInterfaceAndroid::setPushNotification(const std::string& token) {
  bridge_.Call("setPushNotification", token, activity_.Get());
}

void AdjustInterfaceAndroid::setPurchaseListener(const std::shared_ptr<AdjustAndroidListener>& listener) {
  bridge_.Call("setFacebookListener", listener);  // the library's own name for it
}

AdjustTool::AdjustTool()
    : FamilyFacade(ForThisPlatform<AdjustInterface, AdjustInterfaceAndroid, AdjustInterfaceIos>()) {}

}  // namespace gd
