#pragma once

#include <string>

#include "sdk/bridge/FamilyFacade.h"

namespace gd {

class PurchasingInterface {
 public:
  virtual ~PurchasingInterface() = default;

  virtual void initialize() {}
  virtual void loadInappAllProduct(const std::string& /*inappSkuList*/, const std::string& /*subSkuList*/) {}
  virtual bool isSetupComplete() { return false; }
  virtual void setup() {}
  virtual bool isSupported() { return false; }
  virtual void consume(const std::string& /*sku*/, const std::string& /*purchaseToken*/) {}
  virtual void makePurchase(const std::string& /*sku*/, const std::string& /*extraData*/) {}
  virtual void subscription(const std::string& /*sku*/, const std::string& /*extraData*/) {}
  virtual void showInAppMessages() {}
  virtual void restorePurchase() {}
  virtual std::string getPayErrorCode() { return ""; }
  virtual void login() {}
  virtual std::string getCountryCode() { return ""; }
};

/// Store billing. It keeps no state: each call goes out at once, and its outcome comes back as the `ProxySDK` event
/// named here. Register for the events first, since one that finds no callback is lost.
class Purchasing : public FamilyFacade<Purchasing, PurchasingInterface> {
 public:
  Purchasing();

  /// Gives the store its listener, which any other call does too.
  void initialize() { Api().initialize(); }
  /// Does nothing: `initialize` sees to the listener.
  void setPurchaseListener() {}
  /// "PURCHASING_SETUP_COMPLETE".
  void setup() { Api().setup(); }
  bool isSetupComplete() { return Api().isSetupComplete(); }
  bool isSupported() { return Api().isSupported(); }

  /// "PURCHASING_LOAD_PRODUCT_COMPLETE", with the products as JSON.
  void loadInappAllProduct(const std::string& inappSkuList, const std::string& subSkuList) {
    Api().loadInappAllProduct(inappSkuList, subSkuList);
  }

  /// For both: "PURCHASING_STARTING", then "PURCHASING_PURCHASE_COMPLETE" with JSON that has "sku" and "token". A
  /// purchase that was paid but never delivered comes in the same form as "PURCHASING_PATCH_DELIVERY".
  void makePurchase(const std::string& sku, const std::string& extraData);
  void subscription(const std::string& sku, const std::string& extraData) { Api().subscription(sku, extraData); }
  /// For when the goods have been delivered; "PURCHASING_CONSUME_COMPLETE".
  void consume(const std::string& sku, const std::string& purchaseToken) { Api().consume(sku, purchaseToken); }
  void restore() { Api().restorePurchase(); }

  void showInAppMessages() { Api().showInAppMessages(); }
  /// The store's own login; "CHANNEL_LOGIN".
  void login();
  /// The store's last response code. Empty but on Android.
  std::string getPayErrorCode();
  std::string getCountryCode() { return Api().getCountryCode(); }
};

/// For trying the store by hand: the answers go to the proxy's log.
class Test {
 public:
  static void consume(const std::string& sku, const std::string& purchaseToken);
  void isSetupComplete() const;
  void isSupported() const;
};

}  // namespace gd
