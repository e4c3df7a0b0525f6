#pragma once

#include <string>

#include "sdk/bridge/FamilyFacade.h"

namespace gd {

class AdjustInterface {
 public:
  virtual ~AdjustInterface() = default;

  virtual std::string getAdvertisingId() { return ""; }
  virtual void trackEvent(const std::string& /*key*/, const std::string& /*jsonStr*/) {}
  virtual void trackPurchaseEvent(const std::string& /*json*/) {}
  virtual void setPushNotification(const std::string& /*token*/) {}
};

/// Install attribution through the Java library.
class AdjustTool : public FamilyFacade<AdjustTool, AdjustInterface> {
 public:
  AdjustTool();

  std::string getAdjustId() { return Api().getAdvertisingId(); }
  /// `key` is the event's token; `jsonStr` may be empty.
  void trackEvent(const std::string& key, const std::string& jsonStr) { Api().trackEvent(key, jsonStr); }
  /// `json` has the keys "eventToken", "price" and "priceDollar".
  void trackPurchaseEvent(const std::string& json) { Api().trackPurchaseEvent(json); }
  void setPushNotification(const std::string& token) { Api().setPushNotification(token); }
};

}  // namespace gd
