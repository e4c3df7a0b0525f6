#pragma once

#include <string_view>

#include "sdk/bridge/FamilyFacade.h"
#include "sdk/device/SDKInterface.h"

namespace gd {

/// The device's facts and actions. What a platform cannot tell is the empty text, false or 0, unless said otherwise.
class NativeTool : public FamilyFacade<NativeTool, SDKInterface> {
 public:
  /// For the game's own use; `Log` follows `ProxySDK::isDebug`.
  static inline bool isDebug = true;
  static void Log(std::string_view text);

  NativeTool();

  /// Does nothing.
  void Update() {}

  // The application and the device.

  /// "1.0.0" without an answer.
  std::string getAppVersion() { return Api().getVersion(); }
  std::string getChannelId() { return Api().getChannelId(); }
  std::string getUUID() { return Api().getUDID(); }
  void checkAndSetUDID(const std::string& udid) { Api().checkAndSetUDID(udid); }
  std::string getAppSetId() { return Api().getAppSetId(); }
  std::string getMacAddress() { return Api().getMacAddress(); }
  std::string getDeviceInfos() { return Api().getDeviceInfos(); }
  /// The language's tag, then "," and the country if there is one.
  std::string getSystemLanguage() { return Api().getSystemLanguage(); }
  std::string getTimeZone() { return Api().getTimeZone(); }
  /// The free bytes on the storage that holds the folder; 2147483647 without an answer.
  int64_t getAvailableSize(const std::string& path) { return Api().getAvailableSize(path); }
  /// "1" or "0".
  std::string checkAppInstall(const std::string& packageName) {
    return Api().checkPackageInstall(packageName) ? "1" : "0";
  }
  void restartApp() { Api().restartApp(); }

  // The screen, in pixels.

  std::string notchScreenData() { return Api().notchScreenData(); }
  /// On Android, all of the screen that the window does not show.
  int32_t getKeyboardHeight() { return Api().getKeyboardHeight(); }
  /// As the native side measures it.
  int32_t getVirtualKeyboardHeight() { return Api().getVirtualKeyboardHeight(); }

  // What comes in from outside.

  std::string getPushData() { return Api().getPushData(); }
  std::string getDeeplinkData() { return Api().getDeeplinkData(); }
  /// Either of these two starts the events of the device tools, "NATIVE_HALFWAY_LINK" and "NATIVE_NET_STATE_CHANGE"
  /// among them.
  void halfwayLink() { Api().halfwayLink(); }
  void netStateChange() { Api().netStateChange(); }

  // Other applications and the system's own screens.

  /// `appId` is a package name on Android and a store number on iOS.
  void openStore(const std::string& appId) { Api().openStore(appId); }
  void openStoreFB() { openStore(Api().getFBAppId()); }
  void openStoreMessenger() { openStore(Api().getMessengerAppId()); }
  void inappReview() { Api().inappReview(); }
  void openFansURL(const std::string& json) { Api().openFansURL(json); }
  void GotoSetting(const std::string& packageName) { Api().GotoSetting(packageName); }
  void GotoSettingAction(const std::string& actionSetting) { Api().GotoSettingAction(actionSetting); }
  /// A text that is no decimal integer counts as 0.
  void alertGoogleApiTips(const std::string& codeStr) { Api().alertGoogleApiTips(codeStr); }

  // Permissions.

  bool notificationEnable() { return Api().notificationEnable(); }
  void alertNotificationsPermission() { Api().alertNotificationsPermission(); }
  void goSetNotification() { Api().goSetNotification(); }
  int32_t getATTStatus() { return Api().getATTStatus(); }
  void alertAttPermission() { Api().alertAttPermission(); }
  void checkIDAF() { Api().checkIDAF(); }
  void checkNetworkAccessiblity() { Api().checkNetworkAccessiblity(); }

  // Small services.

  void copyText(const std::string& text) { Api().copyText(text); }
  /// On Android, "NATIVE_VIBRATOR" follows with "1" or "0".
  void vibrator(const std::string& time);
  void createAlarm(const std::string& jsonStr) { Api().createAlarm(jsonStr); }
  void test() { Api().test(); }
};

}  // namespace gd
