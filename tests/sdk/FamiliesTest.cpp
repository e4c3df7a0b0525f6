/*
 * Checks the wrappers around the Java and iOS libraries, from both directions. Callbacks reported
 * by the Java side, or handlers called as iOS would call them, must come out of the proxy as named
 * events in its next update. Calls made on the wrappers must reach the Java side in the right
 * order, with a listener installed before it is needed. The fixture's spy scripts Java's answers
 * and records the calls, and the platform is Android unless a test changes it.
 */
#include "platform/java/standins/JavaThread.h"
#include "sdk/ProxyFixture.h"
#include "sdk/device/NativeTool.h"
#include "sdk/device/SDKInterfaceIos.h"
#include "sdk/families/AdjustInterfaceAndroid.h"
#include "sdk/families/AppleTool.h"
#include "sdk/families/FacebookTool.h"
#include "sdk/families/FirebaseTool.h"
#include "sdk/families/IosListeners.h"
#include "sdk/families/Purchasing.h"
#include "sdk/families/TradPlusTool.h"

namespace gd {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Families = ProxyFixture;

TEST_F(Families, EachJavaCallbackBecomesItsEvent) {
  struct Row {
    const char* Bridge;
    const char* Callback;
    const char* Event;
    // False for a callback that takes no argument; its event then arrives with an empty text, as
    // in "TRADPLUS_CLOSE_AD=".
    bool HasText = true;
  };
  constexpr char kUtilities[] = "util.UtilsFunction", kStore[] = "iab.InAppBillingBridge";
  constexpr char kAds[] = "tradplus.TradPlusBridge", kSocial[] = "facebook.FacebookBridge";
  constexpr char kPush[] = "firebase.FirebaseBridge";
  const Row rows[] = {
      {kUtilities, "halfwayLink", "NATIVE_HALFWAY_LINK"},
      {kUtilities, "netStateChange", "NATIVE_NET_STATE_CHANGE"},
      {kUtilities, "printLogCallback", "LOG_INFO"},
      {kUtilities, "reportLogCallback", "REPORT_LOG"},
      {kUtilities, "intentExtrasMessageCallback", "NATIVE_INTENT_EXTRAS_MESSAGE"},
      {kUtilities, "callbackToEngineVirtualKeyboardHeight", "NATIVE_VIRTUAL_KEYBOARD_HEIGHT"},
      {kStore, "setupCompleteCallback", "PURCHASING_SETUP_COMPLETE", false},
      {kStore, "loadProductCompleteCallback", "PURCHASING_LOAD_PRODUCT_COMPLETE"},
      {kStore, "purchaseStartCallback", "PURCHASING_STARTING", false},
      {kStore, "purchaseCompleteCallback", "PURCHASING_PURCHASE_COMPLETE"},
      {kStore, "patchDeliveryCallback", "PURCHASING_PATCH_DELIVERY"},
      {kStore, "consumeCompleteCallback", "PURCHASING_CONSUME_COMPLETE"},
      {kStore, "loginSuccCallback", "CHANNEL_LOGIN"},
      {kAds, "loadAdSuccCallback", "TRADPLUS_LOAD_AD_SUCC"},
      {kAds, "loadAdFailCallback", "TRADPLUS_LOAD_AD_FAIL", false},
      {kAds, "closeAdCallback", "TRADPLUS_CLOSE_AD", false},
      {kAds, "clickAdCallback", "TRADPLUS_CLICK_AD"},
      {kAds, "adRewardCallback", "TRADPLUS_AD_REWARD", false},
      {kAds, "adEcpmCallback", "TRADPLUS_AD_ECPM"},
      {kSocial, "loginCallback", "FACEBOOK_LOGIN"},
      {kSocial, "shareCallback", "FACEBOOK_SHARE"},
      {kSocial, "getRequestIdCallback", "FACEBOOK_GET_REQUESTID"},
      {kSocial, "fbAdsDeepLinkCallback", "NATIVE_FB_ADS_DEEP_LINK"},
      {"adjust.AdjustBridge", "advertisingIdCallback", "ADJUST_GET_ADVERTISINGID"},
      {kPush, "registerCallback", "FIREBASE_REGISTER"},
      {kPush, "remoteConfigCallback", "FIREBASE_LOAD_REMOTE_CONFIG"},
      {kPush, "remoteMessageCallback", "FIREBASE_REMOTE_MESSAGE"},
  };
  // One call for each of the six bridges in the table, since a wrapper installs its listener only
  // when it is used. Without these calls the reports below would have no listener to go to.
  NativeTool::getInstance()->halfwayLink();
  Purchasing::getInstance()->initialize();
  TradPlusTool::getInstance()->isReady();
  FacebookTool::getInstance()->fbAdsDeepLink();
  FirebaseTool::getInstance()->logEvent("", "");
  AdjustInterfaceAndroid().setPurchaseListener(New<AdjustAndroidListener>());
  // Lets reports caused by the calls above finish while no callback is registered. The proxy drops
  // a result that has no callback, so none of them can turn up in the first row.
  JavaThread::WaitUntilQuiet();

  // All events are registered before the first report, so a callback that raised a second event
  // from the table, or the wrong one, would be heard and fail its row.
  for (const Row& row : rows) proxy_.listenerEvent(row.Event, Noting(row.Event));
  for (const Row& row : rows) {
    // The text lies outside ASCII, so the row also checks that it comes through from Java
    // unchanged.
    java_.Report(row.Bridge, row.Callback, row.HasText ? ValueList{"结果"} : ValueList());
    EXPECT_THAT(HeardInUpdate(), ElementsAre(std::string(row.Event) + (row.HasText ? "=结果" : "=")));
  }
  EXPECT_THAT(Logged(), Contains(HasSubstr("adRewardCallback")));
}

TEST_F(Families, EachIosHandlerDispatchesItsEvent) {
  const std::pair<NativeTextHandler, std::string> with_text[] = {
      {SDKInterfaceIos::fetchHalyLinkHandler, "NATIVE_HALFWAY_LINK"},
      {SDKInterfaceIos::fetchiOSIdfaHandler, "NATIVE_IOS_IDFA"},
      {SDKInterfaceIos::fetchiOSAttStatusHandler, "ALERT_ATT_PERMISSION_IOS"},
      {SDKInterfaceIos::fetchNetStateChangeHandler, "NATIVE_NET_STATE_CHANGE"},
      {SDKInterfaceIos::fetchIntentExtrasMessageHandler, "NATIVE_INTENT_EXTRAS_MESSAGE"},
      {SDKInterfaceIos::fetchFirebaseRemoteMessageHandler, "FIREBASE_REMOTE_MESSAGE"},
      {SDKInterfaceIos::fetchVirtualKeyboardHeightHandler, "NATIVE_VIRTUAL_KEYBOARD_HEIGHT"},
      {PurchasingIosListener::purchaseCompleteHandler, "PURCHASING_PURCHASE_COMPLETE"},
      {PurchasingIosListener::patchDeliverytHandler, "PURCHASING_PATCH_DELIVERY"},
      {PurchasingIosListener::loadProdctHandler, "PURCHASING_LOAD_PRODUCT_COMPLETE"},
      {TradPlusIosListener::loadAdSuccHandler, "TRADPLUS_LOAD_AD_SUCC"},
      {TradPlusIosListener::clickAdHandler, "TRADPLUS_CLICK_AD"},
      {TradPlusIosListener::ecpmAdHandler, "TRADPLUS_AD_ECPM"},
      {FacebookInterfaceIos::facebookLoginHandler, "FACEBOOK_LOGIN"},
      {FacebookInterfaceIos::fbAdsDeepLinkCallback, "NATIVE_FB_ADS_DEEP_LINK"},
      {AppleLoginInterfaceIos::appleLoginHandler, "APPLE_LOGIN"},
  };
  const std::pair<NativeHandler, std::string> without_text[] = {
      {PurchasingIosListener::purchaseStartHandler, "PURCHASING_STARTING"},
      {TradPlusIosListener::loadAdFailHandler, "TRADPLUS_LOAD_AD_FAIL"},
      {TradPlusIosListener::closeAdHandler, "TRADPLUS_CLOSE_AD"},
      {TradPlusIosListener::showAdHandler, "TRADPLUS_SHOWAD"},
      {TradPlusIosListener::rewardAdHandler, "TRADPLUS_AD_REWARD"},
  };
  Application::SetPlatform(RuntimePlatform::IOS);
  // Each handler runs twice before one update. The null pointer must arrive as an empty text, so
  // "FACEBOOK_LOGIN" gives "FACEBOOK_LOGIN=x" and then "FACEBOOK_LOGIN=".
  for (const auto& [handler, event] : with_text) {
    proxy_.listenerEvent(event, Noting(event));
    handler("x");
    handler(nullptr);
    EXPECT_THAT(HeardInUpdate(), ElementsAre(event + "=x", event + "="));
  }
  // These handlers take no argument, and their events carry an empty text.
  for (const auto& [handler, event] : without_text) {
    proxy_.listenerEvent(event, Noting(event));
    handler();
    EXPECT_THAT(HeardInUpdate(), ElementsAre(event + "="));
  }
}

TEST_F(Families, AListenerIsGivenWhenTheLibraryHasNoneEvenWithoutAnActivity) {
  java_.RemoveActivity();
  NativeTool::getInstance()->netStateChange();
  NativeTool::getInstance()->netStateChange();
  // The first call fetches the object, finds no listener and sets one. The second reuses the
  // object, asks again and is told that a listener is there, so it sets none.
  EXPECT_THAT(java_.TakeCalls(),
              ElementsAre("UtilsFunction.getInstance()", "UtilsFunction.isSetListener()",
                          "UtilsFunction.setListener(NativeToolListener)", "UtilsFunction.isSetListener()"));

  FacebookTool::getInstance()->logout();
  FacebookTool::getInstance()->track("k", "j");
  FacebookTool::getInstance()->share("j");
  // Only share looks after the listener; logout and track go straight to the library. The share
  // itself is absent from the list because there is no activity to share from, yet the listener
  // was still set.
  EXPECT_THAT(java_.TakeCalls(), ElementsAre("FacebookBridge.getInstance()", "FacebookBridge.logout()",
                                             "FacebookBridge.track('k', 'j')", "FacebookBridge.isSetFacebookListener()",
                                             "FacebookBridge.setFacebookListener(FacebookListener)"));

  // The scripted answer keeps saying that no listener is set, so both calls below must set it
  // again. The wrapper goes by the library's answer and keeps no flag of its own.
  java_.Answer("TradPlusBridge.isSetTradPlusListener", false);
  TradPlusTool::getInstance()->loadAd();
  TradPlusTool::getInstance()->testUI();
  EXPECT_THAT(java_.TakeCalls(), Contains("TradPlusBridge.setTradPlusListener(TradPlusListener)").Times(2));
}

TEST_F(Families, TheStoreHasItsListenerBeforeAnyCallHoweverLateItAppears) {
  // The store object is missing during the first initialize, so no listener can be set yet.
  java_.Answer("InAppBillingBridge.getInstance", nullptr);
  Purchasing& store = *Purchasing::getInstance();
  store.initialize();
  java_.Restore("InAppBillingBridge.getInstance");
  // Forgets the failed attempt, so that the list below starts with the first call after the store
  // has appeared.
  java_.TakeCalls();

  // The purchase comes before any new initialize, so it must itself fetch the store and set the
  // listener first. The initialize after it adds no call, because both are already done.
  store.makePurchase("gems", "extra");
  store.initialize();
  store.setup();
  store.subscription("club", "extra");
  store.restore();
  store.showInAppMessages();
  // The namespace is needed: inside a test body plain Test would name the testing::Test that the
  // fixture derives from.
  gd::Test().isSetupComplete();
  gd::Test().isSupported();
  gd::Test::consume("gems", "t");
  // The list is exact: over nine calls the object is fetched once and the listener set once, also
  // for the calls made through the other class.
  EXPECT_THAT(
      java_.TakeCalls(),
      ElementsAre("InAppBillingBridge.getInstance()", "InAppBillingBridge.setPurchaseListener(PurchaseListener)",
                  "InAppBillingBridge.makePurchase('gems', 'extra')", "InAppBillingBridge.setup()",
                  "InAppBillingBridge.subscription('club', 'extra')", "InAppBillingBridge.restoreOrder()",
                  "InAppBillingBridge.showInAppMessages()", "InAppBillingBridge.isSetupComplete()",
                  "InAppBillingBridge.isSupported()", "InAppBillingBridge.consume('gems', 't')"));
}

TEST_F(Families, OnTheIphoneTheStoreIsReadyAndAppleSignInExists) {
  Application::SetPlatform(RuntimePlatform::IOS);
  Purchasing::getInstance()->initialize();
  gd::Test().isSetupComplete();
  gd::Test().isSupported();
  // Every proxy line is compared, in order, so a further line would fail the test. Both questions
  // are answered with true without a setup step.
  EXPECT_THAT(Logged(), ElementsAre("Purchasing _api:1", "iOS Purchasing initialize:1", "isSetupComplete == true",
                                    "isSupported == true"));
  EXPECT_NE(AppleTool::getInstance()->GetAppleLoginInterfaceIos(), nullptr);
  // 2147483647 is 2^31 - 1, which the iPhone side gives in place of a measured size.
  EXPECT_EQ(NativeTool::getInstance()->getAvailableSize("/"), 2147483647);
}

TEST_F(Families, FreeSpaceIsTheLibrarysOrElseTheLargest32BitNumber) {
  java_.Answer("NativeTool.getInstance", nullptr);
  EXPECT_EQ(NativeTool::getInstance()->getAvailableSize("/"), 2147483647);
  java_.Restore("NativeTool.getInstance");
  // 2^40 is 1099511627776, far beyond 32 bits, so the result shows that the size is not cut on its
  // way from Java. The earlier null object was not remembered either, since the library is asked
  // again here.
  java_.Answer("NativeTool.getAvailableSize", int64_t{1} << 40);
  EXPECT_EQ(NativeTool::getInstance()->getAvailableSize("/"), int64_t{1} << 40);
}

TEST_F(Families, AVibrationReportsItsOutcomeOnlyWhenItWasTried) {
  java_.RemoveActivity();
  // AddEvent registers the callback and runs the action in one step. Without an activity the
  // vibration is not tried and nothing is reported, but the callback stays registered for the
  // calls below.
  proxy_.AddEvent("NATIVE_VIBRATOR", Noting("shaken"), "500", "");
  EXPECT_THAT(HeardInUpdate(), IsEmpty());

  java_.Restore("EnginePlayer.currentActivity");
  NativeTool::getInstance()->vibrator("500");
  java_.Answer("NativeTool.vibrator", true);
  NativeTool::getInstance()->vibrator("500");
  EXPECT_THAT(HeardInUpdate(), ElementsAre("shaken=0", "shaken=1"));
}

TEST_F(Families, TheStandInsGrantNothing) {
  for (const char* event : {"PURCHASING_PURCHASE_COMPLETE", "CHANNEL_LOGIN", "TRADPLUS_LOAD_AD_SUCC",
                            "TRADPLUS_LOAD_AD_FAIL", "TRADPLUS_AD_REWARD", "FACEBOOK_LOGIN"}) {
    // Registering also runs the action of the same name, so CHANNEL_LOGIN and FACEBOOK_LOGIN
    // really start a login here, and neither may report one.
    proxy_.AddEvent(event, Noting(event), "", "");
  }
  Purchasing::getInstance()->makePurchase("gems", "");
  TradPlusTool::getInstance()->loadAd();
  TradPlusTool::getInstance()->showAd("scene");
  // The answers come from the Java thread; waiting puts them all in the queue before the single
  // update that reads it.
  JavaThread::WaitUntilQuiet();
  // The purchase event does arrive, but with a refusal as its text, and the ads give one failed
  // load and no reward.
  EXPECT_THAT(HeardInUpdate(), ElementsAre(HasSubstr("not available"), "TRADPLUS_LOAD_AD_FAIL="));
}

}  // namespace
}  // namespace gd
