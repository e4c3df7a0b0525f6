/*
 * Drives rewarded ads through a Java bridge on Android, while the iOS class inherits empty bodies.
 * Each Android call first makes sure that the bridge has its listener; those that need a screen
 * then also require an activity and are dropped without one. What becomes of the ad returns
 * through the listener as `ProxySDK` events.
 */
#include "sdk/families/TradPlusTool.h"

#include "base/text/Format.h"
#include "sdk/ProxySDK.h"
#include "sdk/ProxySDKActionType.h"
#include "sdk/bridge/CachedJavaObject.h"
#include "sdk/bridge/EventRelay.h"
#include "sdk/device/NativeTool.h"

namespace gd {
namespace {

using Event = ProxySDKActionType;

class TradplusAndroidListener : public EventRelay {
 public:
  TradplusAndroidListener()
      : EventRelay("com.tarnwick.proxylib.tradplus.TradPlusListener",
                   {
                       {"loadAdSuccCallback", Event::TRADPLUS_LOAD_AD_SUCC},
                       {"loadAdFailCallback", Event::TRADPLUS_LOAD_AD_FAIL},
                       {"closeAdCallback", Event::TRADPLUS_CLOSE_AD},
                       {"clickAdCallback", Event::TRADPLUS_CLICK_AD},
                       {"adRewardCallback", Event::TRADPLUS_AD_REWARD},
                       {"adEcpmCallback", Event::TRADPLUS_AD_ECPM},
                   }) {}

 protected:
  // Adds a log line that names the Java callback, which helps to tell a missing callback from an
  // event nobody registered for.
  void OnRelayed(const char* method) override { NativeTool::Log(Concat("TradplusAndroidListener ", method)); }
};

/// The listener is checked before every call, even one that then finds no activity.
class TradPlusAndroid : public TradPlusInterface {
 public:
  static constexpr char TRADPLUS_BRIDGE_CLASS[] = "com.tarnwick.proxylib.tradplus.TradPlusBridge";

  bool isReady() override { return CheckedBridge().Call<bool>("isReady"); }
  void confirmUWSAd(const std::string& sceneId) override { CheckedBridge().Call("confirmUWSAd", sceneId); }

  void showAd(const std::string& sceneId) override {
    // `bridge_` can be used directly here because `CanUseActivity` has already been through
    // `CheckedBridge`.
    if (CanUseActivity()) bridge_.Call("showAd", activity_.Get(), sceneId);
  }
  void createAndLoadRewardedAd(const std::string& json) override {
    if (CanUseActivity()) bridge_.Call("createAndLoadRewardedAd", activity_.Get(), json);
  }
  void loadAd() override {
    // The activity is not passed on, yet without one the load is skipped.
    if (CanUseActivity()) bridge_.Call("loadAd");
  }
  void testUI() override {
    if (CanUseActivity()) bridge_.Call("launchTest");
  }

 private:
  CachedJavaObject& CheckedBridge() {
    // The first name asks the Java side whether it has a listener, the second sets one. Both are
    // looked up by text at run time.
    return bridge_.CheckListener<TradplusAndroidListener>("isSetTradPlusListener", "setTradPlusListener");
  }
  // The order counts: the listener is seen to first, and `&&` leaves the activity alone when there
  // is no bridge object.
  bool CanUseActivity() { return CheckedBridge().Get() && activity_.Get(); }

  CachedJavaObject activity_ = CachedJavaObject::CurrentActivity();
  CachedJavaObject bridge_ = CachedJavaObject::InstanceOf(TRADPLUS_BRIDGE_CLASS);
};

class TradPlusIOS : public TradPlusInterface {};

std::unique_ptr<TradPlusInterface> ChooseImplementation() {
  const RuntimePlatform platform = Application::Platform();
  // Two lines are logged, step 1 and then the branch taken: Android gives 1 and 2, iOS 1 and 3,
  // any other platform 1 and 4.
  const int choice = platform == RuntimePlatform::Android ? 2 : platform == RuntimePlatform::IOS ? 3 : 4;
  for (const int step : {1, choice}) ProxySDK::Log(Format("iOS TradPlusTool _api:{0}-->{1}", step, platform));
  return ForThisPlatform<TradPlusInterface, TradPlusAndroid, TradPlusIOS>();
}

}  // namespace

TradPlusTool::TradPlusTool() : FamilyFacade(ChooseImplementation()) {}

void TradPlusTool::createAndLoadRewardedAd(const std::string& json) {
  // Logs 0 when there is an implementation and 4 when there is none; the call follows either way.
  ProxySDK::Log(Format("iOS TradPlusTool createAndLoadRewardedAd:{0}-->{1}", Implementation() ? 0 : 4, json));
  Api().createAndLoadRewardedAd(json);
}

}  // namespace gd
