#include "sdk/families/FacebookTool.h"

#include "sdk/ProxySDKActionType.h"
#include "sdk/bridge/CachedJavaObject.h"

namespace gd {
namespace {

using Event = ProxySDKActionType;

class FacebookAndroidListener : public EventRelay {
 public:
  FacebookAndroidListener()
      : EventRelay("com.tarnwick.proxylib.facebook.FacebookListener",
                   {
                       {"loginCallback", Event::FACEBOOK_LOGIN},
                       {"shareCallback", Event::FACEBOOK_SHARE},
                       {"getRequestIdCallback", Event::FACEBOOK_GET_REQUESTID},
                       {"fbAdsDeepLinkCallback", Event::NATIVE_FB_ADS_DEEP_LINK},
                   }) {}
};

/// Only the calls that have a result check the listener.
class FacebookInterfaceAndroid : public FacebookInterface {
 public:
  static constexpr char FACEBOOK_BRIDGE_CLASS[] = "com.tarnwick.proxylib.facebook.FacebookBridge";

  void login() override { CheckedBridge().Call("login", activity_.Get()); }
  void share(const std::string& json) override { InActivity("share", json); }
  void logout() override { bridge_.Call("logout"); }
  void getRequestId() override { InActivity("getRequestId"); }
  void msessagerShare(const std::string& json) override { InActivity("shareByMessenger", json); }
  void systemShareTypeFB(const std::string& json) override { InActivity("shareByFacebook", json); }
  void systemShare(const std::string& json) override { InActivity("shareBySystem", json); }
  void track(const std::string& key, const std::string& json) override { bridge_.Call("track", key, json); }
  bool isFacebookLogined() override { return bridge_.Call<bool>("isFacebookLogined"); }
  void fbAdsDeepLink() override { CheckedBridge().Call("fbAdsDeepLink"); }

 private:
  CachedJavaObject& CheckedBridge() {
    return bridge_.CheckListener<FacebookAndroidListener>("isSetFacebookListener", "setFacebookListener");
  }

  void InActivity(std::string_view method, const auto&... arguments) {
    if (CheckedBridge().Get() && activity_.Get()) bridge_.Call(method, activity_.Get(), arguments...);
  }

  CachedJavaObject activity_ = CachedJavaObject::CurrentActivity();
  CachedJavaObject bridge_ = CachedJavaObject::InstanceOf(FACEBOOK_BRIDGE_CLASS);
};

}  // namespace

void FacebookInterfaceIos::facebookLoginHandler(const char* param) { DispatchFromNative(Event::FACEBOOK_LOGIN, param); }

void FacebookInterfaceIos::fbAdsDeepLinkCallback(const char* param) {
  DispatchFromNative(Event::NATIVE_FB_ADS_DEEP_LINK, param);
}

FacebookTool::FacebookTool()
    : FamilyFacade(ForThisPlatform<FacebookInterface, FacebookInterfaceAndroid, FacebookInterfaceIos>()) {}

}  // namespace gd
