#include "platform/java/standins/ProxyLibraryStandIns.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <filesystem>

#include "base/text/Format.h"
#include "engine/EngineLog.h"
#include "engine/app/Application.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/loop/FrameLoop.h"
#include "platform/java/JavaListener.h"
#include "platform/java/standins/AndroidStandIns.h"
#include "platform/java/standins/JavaThread.h"

namespace Engine {
namespace {

using enum JavaKind;
using Body = StandInMethod::Body;
using Table = std::vector<StandInMethod>;

constexpr JavaKind Activity = Reference;
constexpr auto Answers = &StandInMethod::Answers;

constexpr char kPackage[] = "com.tarnwick.proxylib.";
constexpr char kListenerField[] = "listener";
constexpr char kNotAvailable[] = R"({"result":"failed","msg":"not available"})";
/// The store's response code for a device on which billing is not available.
constexpr char kBillingUnavailable[] = "3";

Body KeepsListener(std::string_view interface_name) {
  return [wanted = Concat(kPackage, interface_name)](StandInObject& self, JavaArguments arguments) {
    const auto listener = arguments[0].As<std::shared_ptr<JavaListener>>();
    if (listener && listener->InterfaceName() != wanted) throw JavaError("java.lang.ClassCastException: " + wanted);
    self.SetField(kListenerField, listener);
    return Value();
  };
}

Value HasListener(StandInObject& self, JavaArguments) { return !self.GetField(kListenerField).IsNull(); }

Body Reports(std::string callback, ValueList arguments = {}) {
  return [callback = std::move(callback), arguments = std::move(arguments)](StandInObject& self, JavaArguments) {
    ProxyLibraryStandIns::Report(self, callback, arguments);
    return Value();
  };
}

Value AppVersion(StandInObject&, JavaArguments) { return Application::Identity().Version; }

Value SystemLanguage(StandInObject&, JavaArguments) {
  const icu::Locale& locale = icu::Locale::getDefault();
  const std::string country = locale.getCountry();
  return locale.getLanguage() + (country.empty() ? "" : "," + country);
}

Value TimeZoneName(StandInObject&, JavaArguments) {
  const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
  icu::UnicodeString id;
  std::string name;
  return zone->getID(id).toUTF8String(name);
}

/// A download asks before it makes its folder, so the nearest folder that exists answers.
Value AvailableSize(StandInObject&, JavaArguments arguments) {
  std::error_code ignored;
  std::filesystem::path folder = std::filesystem::absolute(arguments[0].ToString(), ignored);
  while (folder.has_relative_path() && !std::filesystem::exists(folder, ignored)) folder = folder.parent_path();
  const auto storage = AndroidStandIns::StorageAt(folder);
  return storage.AvailableBlocks * storage.BlockSize;
}

Value KeyboardHeight(StandInObject&, JavaArguments) { return OnScreenKeyboard::Height(); }

/// Nothing here can start the process again, so only the first half of a restart happens.
Value Restart(StandInObject&, JavaArguments) {
  EngineLog::Info("The application has asked to be restarted, and quits.");
  FrameLoop::Post(&Application::Quit);
  return {};
}

Table GenericChannel() {
  return {
      {"setJavaToClientBridge", {Listener}, KeepsListener("BaseJavaJni")},
      {"EngineSendMessage", {Text, Text}},
      {"onPrivacyPolicyConfirm", {Text}},
      {"GetString", {Text, Text}, Answers("")},
      {"GetBoolean", {Text, Text}, Answers(false)},
      {"GetInt", {Text, Text}, Answers(-1)},
  };
}

Table Utilities() {
  return {
      {"isSetListener", {}, HasListener},
      {"setListener", {Listener}, KeepsListener("core.NativeToolListener")},
      {"getAppVersion", {Activity}, AppVersion},
      {"getUDID", {Activity}, Answers("")},
      {"getChannelId", {Activity}, Answers("")},
      {"getSystemLanguage", {Activity}, SystemLanguage},
      {"getTimeZone", {Activity}, TimeZoneName},
      {"getMacAddress", {Activity}, Answers("")},
      {"checkPackageExist", {Activity, Text}, Answers(false)},
      {"getPushData", {}, Answers("")},
      {"getDeeplinkData", {}, Answers("")},
      {"openGooglePlay", {Activity, Text}},
      {"restartApp", {Activity}, Restart},
      {"copyText", {Activity, Text}},
      {"createAlarm", {Text}},
      {"alertGoogleApiTips", {Integer}},
      {"GotoSettingAction", {Text}},
      {"GotoSetting", {Text}},
      {"getVirtualKeyboardHeight", {Activity}, KeyboardHeight},
  };
}

Table DeviceTools() {
  return {
      {"vibrator", {Activity, Text}, Answers(false)},
      {"getNotchScreenData", {}, Answers("")},
      {"getDeviceInfosAndroid", {Activity}, Answers("")},
      {"inAppReview", {Activity}},
      {"openFansUrl", {Activity, Text}},
      {"test"},
      {"isNotificationEnabled", {Activity}, Answers(false)},
      {"goSetNotification", {Activity}},
      {"askNotificationPermission"},
      {"getAvailableSize", {Text}, AvailableSize},
      {"getAppSetId", {}, Answers("")},
  };
}

// This listener has callbacks for success only, so the answer is in `isSupported` and the response code.
Table Billing() {
  return {
      {"setPurchaseListener", {Listener}, KeepsListener("iab.PurchaseListener")},
      {"setup"},
      {"isSetupComplete", {}, Answers(false)},
      {"isSupported", {}, Answers(false)},
      {"loadInappAllProduct", {Text, Text}, Reports("loadProductCompleteCallback", {kNotAvailable})},
      {"makePurchase", {Text, Text}},
      {"subscription", {Text, Text}},
      {"consume", {Text, Text}},
      {"restoreOrder"},
      {"showInAppMessages"},
      {"login"},
      {"getBilingResponseCode", {}, Answers(kBillingUnavailable)},
      {"getCountryCode", {}, Answers("")},
  };
}

Table RewardedAds() {
  return {
      {"isSetTradPlusListener", {}, HasListener},
      {"setTradPlusListener", {Listener}, KeepsListener("tradplus.TradPlusListener")},
      {"createAndLoadRewardedAd", {Activity, Text}, Reports("loadAdFailCallback")},
      {"loadAd", {}, Reports("loadAdFailCallback")},
      {"isReady", {}, Answers(false)},
      {"showAd", {Activity, Text}},
      {"confirmUWSAd", {Text}},
      {"launchTest"},
  };
}

Table Social() {
  const Body sharing_fails = Reports("shareCallback", {"failed"});
  return {
      {"isSetFacebookListener", {}, HasListener},
      {"setFacebookListener", {Listener}, KeepsListener("facebook.FacebookListener")},
      {"login", {Activity}, Reports("loginCallback", {kNotAvailable})},
      {"logout"},
      {"isFacebookLogined", {}, Answers(false)},
      {"share", {Activity, Text}, sharing_fails},
      {"shareByMessenger", {Activity, Text}, sharing_fails},
      {"shareByFacebook", {Activity, Text}, sharing_fails},
      {"shareBySystem", {Activity, Text}, sharing_fails},
      {"getRequestId", {Activity}, Reports("getRequestIdCallback", {""})},
      {"track", {Text, Text}},
      {"fbAdsDeepLink", {}, Reports("fbAdsDeepLinkCallback", {""})},
  };
}

Table Attribution() {
  return {
      {"setFacebookListener", {Listener}, KeepsListener("adjust.AdjustListener")},
      {"getAdjustId", {}, Answers("")},
      {"trackEvent", {Text, Text}},
      {"trackPurchaseEvent", {Text}},
      {"setPushNotification", {Text, Activity}},
  };
}

Table Analytics() {
  return {
      {"userSet", {Text}},
      {"userSetOnce", {Text}},
      {"track", {Text, Text}},
      {"setSuperProperties", {Text}},
      {"login", {Text}},
      {"calibrateTime", {Text}},
      {"getDistinctId", {}, Answers("")},
      {"switchDebugRelease", {Text}},
  };
}

Table Push() {
  return {
      {"isSetFirebaseListener", {}, HasListener},
      {"setFirebaseListener", {Listener}, KeepsListener("firebase.FirebaseListener")},
      {"register", {}, Reports("registerCallback", {kNotAvailable})},
      {"loadRemoteConfig", {Activity}, Reports("remoteConfigCallback", {kNotAvailable})},
      {"logEvent", {Text, Text}},
  };
}

Table CustomerService() {
  return {
      {"updateLanguage", {Text}},   {"updateUserInfo", {Text}},         {"logout"},
      {"showConversation", {Text}}, {"showFAQSection", {Text}},         {"showAllFAQSections", {Text}},
      {"showOperation", {Text}},    {"isInAIHelp", {}, Answers(false)},
  };
}

/// A class whose static "getInstance" gives its one object.
std::shared_ptr<StandInObject> Bridge(std::string_view name, Table methods) {
  const std::string full_name = Concat(kPackage, name);
  const auto instance = StandInObject::Make(full_name, {std::move(methods), {{kListenerField, nullptr}}});
  return StandInObject::Make(full_name, {.Methods = {{"getInstance", {}, Answers(instance)}}});
}

}  // namespace

StandInClasses ProxyLibraryStandIns::Classes() {
  return {
      Bridge("BaseJavaWrapper", GenericChannel()),
      Bridge("util.UtilsFunction", Utilities()),
      Bridge("core.NativeTool", DeviceTools()),
      Bridge("iab.InAppBillingBridge", Billing()),
      Bridge("tradplus.TradPlusBridge", RewardedAds()),
      Bridge("facebook.FacebookBridge", Social()),
      Bridge("adjust.AdjustBridge", Attribution()),
      Bridge("thinkingdata.TDBridge", Analytics()),
      Bridge("firebase.FirebaseBridge", Push()),
      Bridge("aihelp.AIHelpBridge", CustomerService()),
      Bridge("aliyun.AliyunWrapper", {}),
  };
}

void ProxyLibraryStandIns::Report(StandInObject& bridge, std::string callback, ValueList arguments) {
  const auto listener = bridge.GetField(kListenerField).As<std::shared_ptr<JavaListener>>();
  if (!listener) return;
  JavaThread::Post([listener, callback = std::move(callback), arguments = std::move(arguments)] {
    listener->Invoke(callback, arguments);
  });
}

}  // namespace Engine
