/*
 * Carries billing calls to the Java store library on Android and gives fixed answers on iOS. The
 * facade's constructor picks the implementation once, and the public methods forward to it through
 * `Api()`. On Android a call leaves through `Bridge()`, which sees to the listener first. Its
 * outcome returns by another path: Java calls the listener, which turns the callback into a
 * `ProxySDK` event.
 */
#include "sdk/families/Purchasing.h"

#include "sdk/ProxySDK.h"
#include "sdk/ProxySDKActionType.h"
#include "sdk/bridge/CachedJavaObject.h"
#include "sdk/bridge/EventRelay.h"
#include "sdk/device/NativeTool.h"

namespace gd {
namespace {

using Event = ProxySDKActionType;

// The table ties Java callback names to events. The names on the left must match the Java
// interface letter for letter, and a login comes out as CHANNEL_LOGIN rather than as a purchasing
// event.
class PurchaseAndroidListener : public EventRelay {
 public:
  PurchaseAndroidListener()
      : EventRelay("com.tarnwick.proxylib.iab.PurchaseListener",
                   {
                       {"setupCompleteCallback", Event::PURCHASING_SETUP_COMPLETE},
                       {"loadProductCompleteCallback", Event::PURCHASING_LOAD_PRODUCT_COMPLETE},
                       {"purchaseStartCallback", Event::PURCHASING_STARTING},
                       {"purchaseCompleteCallback", Event::PURCHASING_PURCHASE_COMPLETE},
                       {"patchDeliveryCallback", Event::PURCHASING_PATCH_DELIVERY},
                       {"consumeCompleteCallback", Event::PURCHASING_CONSUME_COMPLETE},
                       {"loginSuccCallback", Event::CHANNEL_LOGIN},
                   }) {}
};

class PurchaseInterfaceAndroid : public PurchasingInterface {
 public:
  static constexpr char ANDROID_PURCHASE_CLASS[] = "com.tarnwick.proxylib.iab.InAppBillingBridge";

  // Both Java objects are asked for while the facade is being built, ahead of the first store
  // call.
  PurchaseInterfaceAndroid() {
    activity_.Get();
    bridge_.Get();
  }

  // Calling `Bridge()` is the whole job: it hands over the listener, and the reference it returns
  // is dropped.
  void initialize() override { Bridge(); }
  void loadInappAllProduct(const std::string& inappSkuList, const std::string& subSkuList) override {
    Bridge().Call("loadInappAllProduct", inappSkuList, subSkuList);
  }
  bool isSetupComplete() override { return Bridge().Call<bool>("isSetupComplete"); }
  void setup() override { Bridge().Call("setup"); }
  bool isSupported() override { return Bridge().Call<bool>("isSupported"); }
  void consume(const std::string& sku, const std::string& token) override { Bridge().Call("consume", sku, token); }
  void makePurchase(const std::string& sku, const std::string& extraData) override {
    Bridge().Call("makePurchase", sku, extraData);
  }
  void subscription(const std::string& sku, const std::string& extraData) override {
    Bridge().Call("subscription", sku, extraData);
  }
  void showInAppMessages() override { Bridge().Call("showInAppMessages"); }
  void restorePurchase() override { Bridge().Call("restoreOrder"); }
  // Java methods are found by these exact strings at run time, so a spelling can change only
  // together with the Java side.
  std::string getPayErrorCode() override { return Bridge().Call<std::string>("getBilingResponseCode"); }
  void login() override { Bridge().Call("login"); }
  std::string getCountryCode() override { return Bridge().Call<std::string>("getCountryCode"); }

 private:
  /// No call may reach the store before the listener has, or its outcome would be lost.
  CachedJavaObject& Bridge() { return bridge_.GiveListenerOnce<PurchaseAndroidListener>("setPurchaseListener"); }

  CachedJavaObject activity_ = CachedJavaObject::CurrentActivity();
  CachedJavaObject bridge_ = CachedJavaObject::InstanceOf(ANDROID_PURCHASE_CLASS);
};

// Reports a store that is supported and set up, but inherits the interface's empty bodies for
// purchases, subscriptions, consuming and login, so those calls end here without an event.
class PurchaseInterfaceIos : public PurchasingInterface {
 public:
  void initialize() override { ProxySDK::Log("iOS Purchasing initialize:1"); }
  bool isSetupComplete() override { return true; }
  bool isSupported() override { return true; }
  std::string getPayErrorCode() override { return "0"; }
};

std::unique_ptr<PurchasingInterface> ChooseImplementation() {
  ProxySDK::Log("Purchasing _api:1");
  return ForThisPlatform<PurchasingInterface, PurchaseInterfaceAndroid, PurchaseInterfaceIos>();
}

}  // namespace

Purchasing::Purchasing() : FamilyFacade(ChooseImplementation()) {}

void Purchasing::makePurchase(const std::string& sku, const std::string& extraData) {
  // The parentheses matter: without them `+ sku` would join only the second text, and the usual
  // log line would lose the sku. The call below is made in either case.
  ProxySDK::Log((Implementation() ? "Purchasing api makePurchase:1-->" : "Purchasing api makePurchase:2-->") + sku);
  Api().makePurchase(sku, extraData);
}

void Purchasing::login() {
  ProxySDK::Log(Implementation() ? "Purchasing:login OK" : "Purchasing:login null");
  Api().login();
}

std::string Purchasing::getPayErrorCode() {
  // Off Android the implementation is not asked at all, so the "0" of the iOS class does not come
  // out here.
  return Application::Platform() == RuntimePlatform::Android ? Api().getPayErrorCode() : "";
}

void Test::consume(const std::string& sku, const std::string& purchaseToken) {
  Purchasing::getInstance()->consume(sku, purchaseToken);
}

void Test::isSetupComplete() const {
  // The answer is read at the moment of the call, so before setup has finished this can log false
  // on Android.
  NativeTool::Log(Purchasing::getInstance()->isSetupComplete() ? "isSetupComplete == true"
                                                               : "isSetupComplete == false");
}

void Test::isSupported() const {
  NativeTool::Log(Purchasing::getInstance()->isSupported() ? "isSupported == true" : "isSupported == false");
}

}  // namespace gd
