#pragma once

#include <string>

#include "base/objects/Object.h"
#include "sdk/families/ErrorType.h"

namespace proxy {

using namespace Engine;

/// The SDK test panel's buttons, each a registered method. A button tries one action or query with fixed test data, and
/// writes what comes back to `ProxySDK::Log`. Main thread only.
class ProxySDKExample : public Object {
 public:
  static constexpr const char* RESULT_SUCCESS = gd::ErrorType::RESULT_SUCCESS;
  static constexpr const char* RESULT_FAILED = gd::ErrorType::RESULT_FAILED;
  static constexpr const char* RESULT_CANCELED = gd::ErrorType::RESULT_CANCELED;

  /// The milliseconds since 1970, in UTC.
  static std::string GetTimeStamps();
  /// The seconds from 1970 to the local time, the zone's offset included.
  static std::string GetTimeStamp();

  // The device.

  void showMacAddress();
  void showAppVersion();
  void showChannelId();
  void showUUID();
  void showTimeZone();
  void showSystemLanguage();
  void showTaDistinctId();
  void getPushData();
  void getDeeplinkData();
  void notchScreenData();
  void halfwaylink();
  void openStore();
  void openStoreFB();
  void openStoreMessenger();
  void inappReview();
  void test();
  void goSetNotification();
  void netStateChange();
  void copyText();
  void vibrator();
  void notificationEnable();

  // Purchases. After `payInit`, each purchase that is reported is consumed at once.

  void payInit();
  void payMakePurchase();
  void paySubMakepurchase();

  // Login and sharing.

  void facebookLogin();
  void facebookShare();
  void facebookLogout();
  void messagerShare();
  void systemShare();
  void facebookGetRequestId();
  void facebookTrack();
  void appleLogin();

  // Attribution and analytics.

  void adjustGetId();
  void adjustEvent();
  void adjustPurchase();
  void adjsutSetPushToken();
  void shushuCalibrateTime();
  void shushuUserSet();
  void shushuUserSetOnce();
  void shushuLogin();
  void shushuSetProperties();
  void shushuTrack();

  // Customer service.

  void aihelpUpdateLanguage();
  void aihelpUpdateUserinfo();
  void aihelpShowConvasation();
  void aihelpShowFaq();
  void aihelpShowAllFaq();
  void aihelpShowOperator();

  // Push messages and remote configuration.

  void firebaseRegister();
  void firebaseLoadRemoteConfig();
  void firebaseTractEvent();

  // Rewarded ads.

  void tradplusIsReady();
  void tradplusShowAd();
  void tradplusConfirmUWSAd();
  void tradplusCreateAndLoadAd();

  // Buttons that do nothing.

  void openFansURL() {}
  void payGetInAppProduct() {}
  void payGetSubProduct() {}
  void systemShareTypeFB() {}
};

}  // namespace proxy
