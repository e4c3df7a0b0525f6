#pragma once

#include "sdk/ProxySDKActionType.h"
#include "sdk/bridge/EventRelay.h"
#include "sdk/device/SDKInterface.h"

namespace gd {

/// The device tools on iOS: what the engine itself can do, and fixed answers for the rest.
class SDKInterfaceIos : public SDKInterface {
  using Event = ProxySDKActionType;

 public:
  /// A setting: the host in links to the store.
  static inline std::string StoreHost = "apps.apple.com";
  static constexpr char kFacebookStoreId[] = "284882215";

  std::string getVersion() override { return ""; }
  std::string getChannelId() override { return "appstore"; }
  void openStore(const std::string& appId) override;
  std::string getFBAppId() override { return kFacebookStoreId; }
  std::string getMessengerAppId() override { return "454638411"; }
  void vibrator(const std::string& time) override;
  int32_t getKeyboardHeight() override;
  int32_t getVirtualKeyboardHeight() override;
  void fetchiOSIdfa() {}

  // The handlers that native code would be given. Any thread.

  static void fetchHalyLinkHandler(const char* text) { DispatchFromNative(Event::NATIVE_HALFWAY_LINK, text); }
  static void fetchiOSIdfaHandler(const char* text) { DispatchFromNative(Event::NATIVE_IOS_IDFA, text); }
  static void fetchiOSAttStatusHandler(const char* text) { DispatchFromNative(Event::ALERT_ATT_PERMISSION_IOS, text); }
  static void fetchNetStateChangeHandler(const char* text) { DispatchFromNative(Event::NATIVE_NET_STATE_CHANGE, text); }
  static void fetchIntentExtrasMessageHandler(const char* text) {
    DispatchFromNative(Event::NATIVE_INTENT_EXTRAS_MESSAGE, text);
  }
  static void fetchFirebaseRemoteMessageHandler(const char* text) {
    DispatchFromNative(Event::FIREBASE_REMOTE_MESSAGE, text);
  }
  static void fetchVirtualKeyboardHeightHandler(const char* text) {
    DispatchFromNative(Event::NATIVE_VIRTUAL_KEYBOARD_HEIGHT, text);
  }
};

}  // namespace gd
