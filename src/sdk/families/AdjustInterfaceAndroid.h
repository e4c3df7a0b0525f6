#pragma once

#include "platform/java/JavaListener.h"
#include "sdk/bridge/CachedJavaObject.h"
#include "sdk/families/AdjustTool.h"

namespace gd {

/// Turns the advertising id into the event "ADJUST_GET_ADVERTISINGID", and ignores the attribution data.
class AdjustAndroidListener : public JavaListener {
 public:
  AdjustAndroidListener();
};

class AdjustInterfaceAndroid : public AdjustInterface {
 public:
  static constexpr char ANDROID_CLASS[] = "com.tarnwick.proxylib.adjust.AdjustBridge";

  std::string getAdvertisingId() override;
  void trackEvent(const std::string& key, const std::string& jsonStr) override;
  void trackPurchaseEvent(const std::string& json) override;
  void setPushNotification(const std::string& token) override;

  /// The only way for a listener to reach the library; the framework never takes it.
  void setPurchaseListener(const std::shared_ptr<AdjustAndroidListener>& listener);

 private:
  CachedJavaObject activity_ = CachedJavaObject::CurrentActivity();
  CachedJavaObject bridge_ = CachedJavaObject::InstanceOf(ANDROID_CLASS);
};

}  // namespace gd
