#pragma once

#include "sdk/bridge/CachedJavaObject.h"
#include "sdk/device/SDKInterface.h"

namespace gd {

/// The device tools on Android, spread over two objects of the Java library.
class SDKInterfaceAndroid : public SDKInterface {
 public:
  static constexpr char ANDROID_UTIL_CLASS[] = "com.tarnwick.proxylib.util.UtilsFunction";
  static constexpr char ANDROID_NATIVETOOL_CLASS[] = "com.tarnwick.proxylib.core.NativeTool";

  std::string getVersion() override;
  std::string getUDID() override { return InActivity<std::string>(utilities_, "getUDID"); }
  std::string getChannelId() override { return InActivity<std::string>(utilities_, "getChannelId"); }
  std::string getSystemLanguage() override { return InActivity<std::string>(utilities_, "getSystemLanguage"); }
  std::string getTimeZone() override { return InActivity<std::string>(utilities_, "getTimeZone"); }
  std::string getMacAddress() override { return InActivity<std::string>(utilities_, "getMacAddress"); }
  bool checkPackageInstall(const std::string& packageName) override;
  std::string getPushData() override { return utilities_.Call<std::string>("getPushData"); }
  std::string getDeeplinkData() override { return utilities_.Call<std::string>("getDeeplinkData"); }
  void halfwayLink() override { CheckListener(); }
  void openStore(const std::string& appId) override { InActivity(utilities_, "openGooglePlay", appId); }
  void restartApp() override;
  std::string getFBAppId() override { return kFacebookPackage; }
  std::string getMessengerAppId() override { return kMessengerPackage; }
  void netStateChange() override { CheckListener(); }
  void copyText(const std::string& text) override { InActivity(utilities_, "copyText", text); }
  void vibrator(const std::string& time) override;
  std::string notchScreenData() override;
  void inappReview() override { InActivity(tools_, "inAppReview"); }
  void openFansURL(const std::string& json) override { InActivity(tools_, "openFansUrl", json); }
  void test() override { tools_.Call("test"); }
  bool notificationEnable() override { return InActivity<bool>(tools_, "isNotificationEnabled"); }
  void goSetNotification() override { InActivity(tools_, "goSetNotification"); }
  void alertNotificationsPermission() override { tools_.Call("askNotificationPermission"); }
  std::string getDeviceInfos() override { return tools_.Call<std::string>("getDeviceInfosAndroid", activity_.Get()); }
  void createAlarm(const std::string& jsonStr) override { utilities_.Call("createAlarm", jsonStr); }
  void GotoSettingAction(const std::string& action) override { utilities_.Call("GotoSettingAction", action); }
  void GotoSetting(const std::string& packageName) override { utilities_.Call("GotoSetting", packageName); }
  void alertGoogleApiTips(const std::string& codeStr) override;
  int32_t getKeyboardHeight() override;
  int32_t getVirtualKeyboardHeight() override;
  int64_t getAvailableSize(const std::string& path) override;
  std::string getAppSetId() override { return tools_.Call<std::string>("getAppSetId"); }

 private:
  /// Passes the activity as the first argument, and calls nothing while there is none.
  template <class Result = void>
  Result InActivity(CachedJavaObject& target, std::string_view method, const auto&... arguments) {
    return activity_.Get() ? target.Call<Result>(method, activity_.Get(), arguments...) : Result();
  }

  void CheckListener();

  CachedJavaObject activity_ = CachedJavaObject::CurrentActivity();
  CachedJavaObject utilities_ = CachedJavaObject::InstanceOf(ANDROID_UTIL_CLASS);
  CachedJavaObject tools_ = CachedJavaObject::InstanceOf(ANDROID_NATIVETOOL_CLASS);
};

}  // namespace gd
