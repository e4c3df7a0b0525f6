#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace gd {

/// One platform's device tools, behind `NativeTool`, which describes them.
class SDKInterface {
 public:
  static constexpr char kDefaultVersion[] = "1.0.0";
  /// The free space when nobody can tell.
  static constexpr int64_t kUnknownSize = std::numeric_limits<int32_t>::max();
  static constexpr char kFacebookPackage[] = "com.facebook.katana";
  static constexpr char kMessengerPackage[] = "com.facebook.orca";

  virtual ~SDKInterface() = default;

  virtual std::string getVersion() { return kDefaultVersion; }
  virtual std::string getUDID() { return ""; }
  virtual std::string getChannelId() { return ""; }
  virtual std::string getSystemLanguage() { return ""; }
  virtual std::string getTimeZone() { return ""; }
  virtual std::string getMacAddress() { return ""; }
  virtual bool checkPackageInstall(const std::string& /*packageName*/) { return false; }
  virtual void checkAndSetUDID(const std::string& /*udid*/) {}
  virtual std::string getPushData() { return ""; }
  virtual std::string getDeeplinkData() { return ""; }
  virtual void halfwayLink() {}
  virtual void openStore(const std::string& /*appId*/) {}
  virtual void restartApp() {}
  virtual std::string getFBAppId() { return ""; }
  virtual std::string getMessengerAppId() { return ""; }
  virtual void netStateChange() {}
  virtual void copyText(const std::string& /*text*/) {}
  virtual void vibrator(const std::string& /*time*/) {}
  virtual std::string notchScreenData() { return ""; }
  virtual void inappReview() {}
  virtual void openFansURL(const std::string& /*json*/) {}
  virtual void test() {}
  virtual bool notificationEnable() { return false; }
  virtual void goSetNotification() {}
  virtual void checkIDAF() {}
  virtual int32_t getATTStatus() { return 0; }
  virtual void alertAttPermission() {}
  virtual void checkNetworkAccessiblity() {}
  virtual void alertNotificationsPermission() {}
  virtual std::string getDeviceInfos() { return ""; }
  virtual void createAlarm(const std::string& /*jsonStr*/) {}
  virtual void GotoSettingAction(const std::string& /*actionSetting*/) {}
  virtual void GotoSetting(const std::string& /*packageName*/) {}
  virtual void alertGoogleApiTips(const std::string& /*codeStr*/) {}
  virtual int32_t getKeyboardHeight() { return 0; }
  virtual int32_t getVirtualKeyboardHeight() { return 0; }
  virtual int64_t getAvailableSize(const std::string& /*path*/) { return kUnknownSize; }
  virtual std::string getAppSetId() { return ""; }
};

}  // namespace gd
