/*
 * Gives each button of a test panel a method that exercises one SDK feature with sample data and
 * logs what comes back. Questions are answered at once through `Ask` and `AskWhether`. Actions go
 * through `Send`, or through `Await` when a callback should receive the outcome later. Purchases
 * are the exception: they call the `Purchasing` facade directly and only their events travel
 * through `ProxySDK`, so `payInit` has to run before a purchase for its outcome to be handled. The
 * file keeps no state of its own between presses.
 */
#include "sdk/panel/ProxySDKExample.h"

#include <nlohmann/json.hpp>

#include "base/reflection/JsonWriting.h"
#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Pattern.h"
#include "base/time/WallClock.h"
#include "base/values/JsonAccess.h"
#include "engine/math/Scalar.h"
#include "foundation/maths/RandomHelper.h"
#include "sdk/ProxySDK.h"
#include "sdk/ProxySDKActionType.h"
#include "sdk/ProxySDKParamType.h"
#include "sdk/device/NativeTool.h"
#include "sdk/device/SDKInterfaceIos.h"
#include "sdk/families/Purchasing.h"
#include "sdk/families/TrackType.h"
#include "sdk/panel/Payloads.h"

namespace proxy {
namespace {

using gd::ProxySDK;
using gd::Purchasing;
using Name = gd::ProxySDKActionType;
using Query = gd::ProxySDKParamType;
/// A plain function, so that pressing a button again registers an equal callback.
using Handler = void (*)(const std::string& result);

// Shared by the one-off purchase and the subscription.
constexpr char kExtraData[] = "fdfdsfd";
// The plain event sends this as its text argument, while the purchase event carries it inside the
// JSON.
constexpr char kAdjustEventToken[] = "q7mavr";
constexpr char kAdSceneId[] = "456789";

// Joins the pieces into one text first, so that a call gives a single log entry.
void Log(const auto&... pieces) { ProxySDK::Log(Concat(pieces...)); }

// The empty second argument means that these questions carry no parameter.
std::string Ask(const char* query) { return ProxySDK::getInstance()->getParam(query, ""); }
bool AskWhether(const char* query) { return ProxySDK::getInstance()->getBool(query, ""); }

// Passes no callback, so a button that uses this learns nothing here about the outcome. `str` and
// `json` are separate arguments: an action that takes JSON gets an empty `str` in front of it.
void Send(const char* action, const std::string& str = "", const std::string& json = "") {
  ProxySDK::getInstance()->AddEvent(action, nullptr, str, json);
}

/// Also runs the action of that name, if there is one.
void Await(const char* event, Handler handler, const std::string& str = "", const std::string& json = "") {
  // `Handler` is a plain function pointer, so only a lambda without captures fits. Whatever a
  // callback needs has to arrive in `result` or be a constant.
  ProxySDK::getInstance()->AddEvent(event, handler, str, json);
}

/// The payload as JSON, once it has been logged behind `label`.
std::string Logged(const char* label, const Value& payload) {
  // The payload is written once, so the text in the log is exactly the text that is sent.
  std::string json = WriteJson(payload);
  Log(label, json);
  return json;
}

// Halves go to the even neighbour: 2.5 gives "2" and 3.5 gives "4". The 64-bit type is needed
// because milliseconds since 1970 do not fit in 32 bits.
std::string WholeNumberText(double number) { return NumberText(static_cast<int64_t>(RoundHalfToEven(number))); }

/// It works on the text, because a purchase is logged before it is parsed and may be cut short.
std::string WithTokenMasked(const std::string& purchase) {
  // The first group keeps the key and colon; the rest takes a quoted value, escapes included, or
  // else everything up to a comma or brace. The closing quote is optional, so a cut-off
  // {"token":"ab is still masked. The possessive `*+` never gives characters back, so a long value
  // costs no backtracking. {"sku":"s","token":"ab"} keeps its sku and gets the mask in place of
  // ab. The pattern is built on the first call and reused.
  static const Pattern token(R"(("token"\s*:\s*)(?:"(?:[^"\\]|\\.)*+"?|[^,}]*))");
  // Quotes are put around the mask whatever stood there, so an unquoted value such as null also
  // becomes a string.
  return token.Replace(purchase, Concat("$1\"", ProxySDK::kMask, "\""));
}

Json ParsePurchase(const std::string& purchase) {
  Json parsed = Json::parse(purchase, nullptr, /*allow_exceptions=*/false);  // the parser's own message quotes the text
  // Without exceptions the parser reports bad input as a discarded value, which has to be caught
  // here before a member is read from it.
  if (parsed.is_discarded()) throw FormatError("the purchase is not JSON");
  return parsed;
}

// Tells the store that the goods have been delivered. Both callbacks below end here, and it calls
// the facade directly instead of going through a `ProxySDK` action.
void Consume(const Json& purchase) {
  Purchasing::getInstance()->consume(JsonText(MemberOf(purchase, "sku")), JsonText(MemberOf(purchase, "token")));
}

// Handles a purchase that was paid earlier but not delivered. The raw text is logged before
// parsing, so malformed input still leaves a trace; parsing then throws, and nothing is consumed.
void OnPatchDelivery(const std::string& result) {
  Log("Purchasing payInit: PatchDelivery->", WithTokenMasked(result));
  const Json purchase = ParsePurchase(result);
  // `dump` writes the token out again, so the parsed form needs masking just as the raw text did.
  Log("Purchasing payInit: PatchDelivery2->ToJson:", WithTokenMasked(purchase.dump()));
  Log("Purchasing payInit: PatchDelivery2->token:", ProxySDK::kMask);
  Consume(purchase);
}

// The same path for a fresh purchase: log, parse, consume. In both callbacks the token reaches the
// log only as the mask, while `Consume` gets the real one.
void OnPurchaseComplete(const std::string& result) {
  Log("Purchasing payInit: PurchaseComplete->", WithTokenMasked(result));
  Consume(ParsePurchase(result));
}

// The new state arrives as the name of another event and is compared by content. A state that
// matches none of the three logs nothing.
void OnNetStateChange(const std::string& state) {
  if (state == Name::NATIVE_NET_DISCONNECT) Log("网络断开");
  if (state == Name::NATIVE_NET_MOBILE_CONNECT) Log("4G网络已连接");
  if (state == Name::NATIVE_NET_WIFI_CONNECT) Log("WIFI网络已连接");
}

// The raw result is logged first, so an outcome other than the three known ones still shows up.
void OnShared(const std::string& result) {
  Log(result);
  if (result == ProxySDKExample::RESULT_FAILED) Log("分享失败");
  if (result == ProxySDKExample::RESULT_SUCCESS) Log("分享成功");
  if (result == ProxySDKExample::RESULT_CANCELED) Log("分享取消");
}

// The events are template arguments, so each one gets its own captureless lambda that still knows
// its event's name; a run-time loop would need a capture, which `Handler` cannot hold. The fold
// registers them from left to right. The arguments must be named constants, since a string literal
// cannot be a template argument of this type.
template <const char*... kEvents>
void LogAdEvents() {
  (Await(kEvents, [](const std::string& result) { Log("TradPlusTool ", kEvents, ": ", result); }), ...);
}

// Facebook, Messenger and the system share all send this same payload, and it is logged each time
// one is built.
std::string LoggedShare() {
  return Logged("facebook Share:",
                FacebookShare{.title = "", .desc = "恭喜你赢得大奖", .link = "https://example.com/"});
}

// Asks for the channel id afresh on each press. Setting a user property and setting it once
// therefore send the same payload and differ only in `action`.
void SendChannel(const char* action) { Send(action, "", Logged("channel:", Channel{Ask(Query::CHANNEL_ID)})); }

// Designated initializers have to follow the order in which the struct declares its members, or
// this does not compile. The members for the help screens are left out and keep their defaults:
// null for the two texts, 0 for the two numbers.
AI_Help_Data Profile() {
  return {.UserId = "9999999",
          .UserName = "Tester",
          .vipPoint = 10785,
          .coins = 108326380,
          .diamonds = 0,
          .shield = 3,
          .star = 674,
          .spins = 204706,
          .level = 23,
          .loginType = "FACEBOOK",
          .UserTags = "V4",
          .PurchaseError = "-20:-3:-1"};
}

void ShowHelpScreen(const char* action, const char* label, int32_t faq_id) {
  AI_Help_Data profile = Profile();
  // Fills in what `Profile` leaves unset. `isHuman` is not touched and stays 0 for every screen.
  profile.welcomeMsg = profile.storyId = "";
  profile.faqId = faq_id;
  Send(action, "", Logged(label, profile));
}

// The event key travels as the text argument and its parameters as JSON. Unlike payloads that pass
// through `Logged`, these are not logged here.
void Track(const char* key, const ValueMap& parameters) { Send(Name::FACEBOOK_TRACK, key, WriteJson(parameters)); }

}  // namespace

// Makes the buttons' methods callable by name. The strings are separate from the C++ identifiers:
// renaming a method without its string keeps the old name for callers, and changing a string
// breaks whoever refers to it. The two timestamp helpers are not registered, so they are reachable
// from C++ only.
RQ_CLASS(ProxySDKExample, Object)
    .Method("showMacAddress", &ProxySDKExample::showMacAddress)
    .Method("showAppVersion", &ProxySDKExample::showAppVersion)
    .Method("showChannelId", &ProxySDKExample::showChannelId)
    .Method("showUUID", &ProxySDKExample::showUUID)
    .Method("showTimeZone", &ProxySDKExample::showTimeZone)
    .Method("showSystemLanguage", &ProxySDKExample::showSystemLanguage)
    .Method("showTaDistinctId", &ProxySDKExample::showTaDistinctId)
    .Method("getPushData", &ProxySDKExample::getPushData)
    .Method("getDeeplinkData", &ProxySDKExample::getDeeplinkData)
    .Method("notchScreenData", &ProxySDKExample::notchScreenData)
    .Method("halfwaylink", &ProxySDKExample::halfwaylink)
    .Method("openStore", &ProxySDKExample::openStore)
    .Method("openStoreFB", &ProxySDKExample::openStoreFB)
    .Method("openStoreMessenger", &ProxySDKExample::openStoreMessenger)
    .Method("inappReview", &ProxySDKExample::inappReview)
    .Method("test", &ProxySDKExample::test)
    .Method("goSetNotification", &ProxySDKExample::goSetNotification)
    .Method("netStateChange", &ProxySDKExample::netStateChange)
    .Method("copyText", &ProxySDKExample::copyText)
    .Method("vibrator", &ProxySDKExample::vibrator)
    .Method("notificationEnable", &ProxySDKExample::notificationEnable)
    .Method("payInit", &ProxySDKExample::payInit)
    .Method("payMakePurchase", &ProxySDKExample::payMakePurchase)
    .Method("paySubMakepurchase", &ProxySDKExample::paySubMakepurchase)
    .Method("facebookLogin", &ProxySDKExample::facebookLogin)
    .Method("facebookShare", &ProxySDKExample::facebookShare)
    .Method("facebookLogout", &ProxySDKExample::facebookLogout)
    .Method("messagerShare", &ProxySDKExample::messagerShare)
    .Method("systemShare", &ProxySDKExample::systemShare)
    .Method("facebookGetRequestId", &ProxySDKExample::facebookGetRequestId)
    .Method("facebookTrack", &ProxySDKExample::facebookTrack)
    .Method("appleLogin", &ProxySDKExample::appleLogin)
    .Method("adjustGetId", &ProxySDKExample::adjustGetId)
    .Method("adjustEvent", &ProxySDKExample::adjustEvent)
    .Method("adjustPurchase", &ProxySDKExample::adjustPurchase)
    .Method("adjsutSetPushToken", &ProxySDKExample::adjsutSetPushToken)
    .Method("shushuCalibrateTime", &ProxySDKExample::shushuCalibrateTime)
    .Method("shushuUserSet", &ProxySDKExample::shushuUserSet)
    .Method("shushuUserSetOnce", &ProxySDKExample::shushuUserSetOnce)
    .Method("shushuLogin", &ProxySDKExample::shushuLogin)
    .Method("shushuSetProperties", &ProxySDKExample::shushuSetProperties)
    .Method("shushuTrack", &ProxySDKExample::shushuTrack)
    .Method("aihelpUpdateLanguage", &ProxySDKExample::aihelpUpdateLanguage)
    .Method("aihelpUpdateUserinfo", &ProxySDKExample::aihelpUpdateUserinfo)
    .Method("aihelpShowConvasation", &ProxySDKExample::aihelpShowConvasation)
    .Method("aihelpShowFaq", &ProxySDKExample::aihelpShowFaq)
    .Method("aihelpShowAllFaq", &ProxySDKExample::aihelpShowAllFaq)
    .Method("aihelpShowOperator", &ProxySDKExample::aihelpShowOperator)
    .Method("firebaseRegister", &ProxySDKExample::firebaseRegister)
    .Method("firebaseLoadRemoteConfig", &ProxySDKExample::firebaseLoadRemoteConfig)
    .Method("firebaseTractEvent", &ProxySDKExample::firebaseTractEvent)
    .Method("tradplusIsReady", &ProxySDKExample::tradplusIsReady)
    .Method("tradplusShowAd", &ProxySDKExample::tradplusShowAd)
    .Method("tradplusConfirmUWSAd", &ProxySDKExample::tradplusConfirmUWSAd)
    .Method("tradplusCreateAndLoadAd", &ProxySDKExample::tradplusCreateAndLoadAd)
    .Method("openFansURL", &ProxySDKExample::openFansURL)
    .Method("payGetInAppProduct", &ProxySDKExample::payGetInAppProduct)
    .Method("payGetSubProduct", &ProxySDKExample::payGetSubProduct)
    .Method("systemShareTypeFB", &ProxySDKExample::systemShareTypeFB);

// Milliseconds since 1970 as plain digits, for example "1700000000000", without a fraction or an
// exponent.
std::string ProxySDKExample::GetTimeStamps() { return WholeNumberText(WallClock::UnixTime().TotalMilliseconds()); }

// The same in seconds. It rounds rather than cuts off: 1700000000.6 gives "1700000001", so the
// result can be up to half a second ahead of the clock.
std::string ProxySDKExample::GetTimeStamp() {
  return WholeNumberText((WallClock::Now() - DateTime::UnixEpoch()).TotalSeconds());
}

void ProxySDKExample::showMacAddress() { Log("macAddress:", Ask(Query::MAC_ADDRESS)); }
void ProxySDKExample::showAppVersion() { Log("appVersion:", Ask(Query::APP_VERSION)); }
void ProxySDKExample::showChannelId() { Log("channelId:", Ask(Query::CHANNEL_ID)); }
void ProxySDKExample::showUUID() { Log("uuid:", Ask(Query::UUID)); }
void ProxySDKExample::showTimeZone() { Log("timeZone:", Ask(Query::TIME_ZONE)); }
void ProxySDKExample::showSystemLanguage() { Log("language:", Ask(Query::LANGUAGE)); }
void ProxySDKExample::showTaDistinctId() { Log("distinctId:", Ask(Query::TA_GET_DISTINCT_ID)); }
void ProxySDKExample::getPushData() { Log("pushData:", Ask(Query::PUSH_DATA)); }
void ProxySDKExample::getDeeplinkData() { Log("deeplinkData:", Ask(Query::DEEPLINK_DATA)); }
void ProxySDKExample::notchScreenData() { Log("data:", Ask(Query::NOTCH_SCREEN_DATA)); }

void ProxySDKExample::halfwaylink() {
  // Only logs a link when the event arrives; `getDeeplinkData` asks for its data directly instead.
  Await(Name::NATIVE_HALFWAY_LINK, [](const std::string& link) { Log("halfwaylink:", link); });
}

void ProxySDKExample::openStore() {
  const bool is_android = Application::Platform() == RuntimePlatform::Android;
  // The two stores identify an app differently, by package name or by store id. Every platform
  // other than Android gets the iOS id.
  Send(Name::NATIVE_OPEN_STORE,
       is_android ? gd::SDKInterface::kFacebookPackage : gd::SDKInterfaceIos::kFacebookStoreId);
}

void ProxySDKExample::openStoreFB() { Send(Name::NATIVE_OPEN_STORE_FB); }
void ProxySDKExample::openStoreMessenger() { Send(Name::NATIVE_OPEN_STORE_MESSENGER); }
void ProxySDKExample::inappReview() { Send(Name::NATIVE_INAPP_REVIEW); }
void ProxySDKExample::test() { Send(Name::TEST); }
void ProxySDKExample::goSetNotification() { Send(Name::GO_SET_NOTIFICATION); }
void ProxySDKExample::netStateChange() { Await(Name::NATIVE_NET_STATE_CHANGE, OnNetStateChange); }

// Copies ten random characters, so that a paste can be matched with the logged text and is not
// mistaken for what an earlier press left on the clipboard.
void ProxySDKExample::copyText() {
  constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string text(10, ' ');
  // The upper bound comes from the alphabet itself, 10 digits and 52 letters making 62, so the
  // alphabet can change without touching this line.
  for (char& letter : text) letter = kAlphabet[RQFrame::RandomHelper::RandomNumber(0, kAlphabet.size())];
  Log("newRandom:", text);
  Send(Name::NATIVE_COPY_TEXT, text);
}

void ProxySDKExample::vibrator() {
  // The argument after the callback is the text for the action: `Await` registers the logger and
  // starts the vibration in one call.
  Await(Name::NATIVE_VIBRATOR, [](const std::string& result) { Log("vibrator:", result); }, "500");
}

void ProxySDKExample::notificationEnable() {
  Log(AskWhether(Query::NOTIFICATION_ENABLE) ? "isNotificationEnable:true" : "isNotificationEnable:false");
}

// Has to be pressed before the purchase buttons if their outcome is to be logged and consumed.
// Pressing it again is harmless to the registrations in so far as the same functions are passed
// each time.
void ProxySDKExample::payInit() {
  Log("Purchasing payInit: start->");
  Await(Name::PURCHASING_PATCH_DELIVERY, OnPatchDelivery);
  Await(Name::PURCHASING_PURCHASE_COMPLETE, OnPurchaseComplete);
  Await(Name::PURCHASING_STARTING, [](const std::string&) { Log("Purchasing payInit: PurchaseStart->"); });
  Await(Name::PURCHASING_LOAD_PRODUCT_COMPLETE,
        [](const std::string& products) { Log("Purchasing payInit: LoadPrudct->", products); });
  // All callbacks are in place by now. `initialize` hands the store its listener, after which
  // events can arrive, and an undelivered purchase that found no callback would be lost.
  Purchasing::getInstance()->initialize();
  Purchasing::getInstance()->loadInappAllProduct("", "");
}

// Each store has its own sku for the sample product. On a platform that is neither Android nor iOS
// the sku stays empty, and the call is still made.
void ProxySDKExample::payMakePurchase() {
  std::string sku;
  if (Application::Platform() == RuntimePlatform::Android) sku = "com.tarnwick.glimmerdell.food01";
  if (Application::Platform() == RuntimePlatform::IOS) sku = "com.tarnwick.glimmerdell.firstpay";
  Purchasing::getInstance()->makePurchase(sku, kExtraData);
}

// Uses one sku on every platform. The outcome comes back through the same events as a one-off
// purchase, so the callbacks from `payInit` serve both.
void ProxySDKExample::paySubMakepurchase() {
  Purchasing::getInstance()->subscription("com.tarnwick.glimmerdell.subscription01", kExtraData);
}

void ProxySDKExample::facebookLogin() {
  // Registers the callback and starts the login together; the result is logged as it came, without
  // being parsed.
  Await(Name::FACEBOOK_LOGIN, [](const std::string& result) {
    Log("facebook 登录回调了");
    Log("=========> facebook:", result);
  });
}

// The only one of the three share buttons that waits for the outcome, which `OnShared` then
// reports.
void ProxySDKExample::facebookShare() { Await(Name::FACEBOOK_SHARE, OnShared, "", LoggedShare()); }
void ProxySDKExample::facebookLogout() { Send(Name::FACEBOOK_LOGOUT); }

void ProxySDKExample::messagerShare() {
  // Without the Messenger app the user is told to install it, and no payload is built or sent.
  if (!AskWhether(Query::CHECK_INSTALL_MESSENGER)) return Log("请安装Messager客户端，在使用分享");
  Send(Name::MESSAGER_SHARE, "", LoggedShare());
}

void ProxySDKExample::systemShare() { Send(Name::SYSTEM_SHARE, "", LoggedShare()); }

void ProxySDKExample::facebookGetRequestId() {
  Await(Name::FACEBOOK_GET_REQUESTID, [](const std::string& result) { Log("facebookGetRequestId:param:", result); });
}

// One press sends sixteen events, one for each key in `TrackType` except `logEvent`, each with the
// parameters that belong to it.
void ProxySDKExample::facebookTrack() {
  using Key = gd::TrackType;
  using Parameter = std::pair<std::string, Value>;
  // Parameters that several events share are defined once, so their keys are spelled alike
  // everywhere. They are copied into each map.
  const Parameter data{"contentData", ""}, id{"contentId", ""}, type{"contentType", ""};
  // `success` is a number while the others are text, and the JSON keeps that difference.
  const Parameter currency{"currency", ""}, price{"price", ""}, order{"orderId", ""}, success{"success", 0};

  Track(Key::logAchieveLevelEvent, {{"level", "1"}});
  Track(Key::logAdClickEvent, {{"adType", "1"}});
  Track(Key::logCompleteTutorialEvent, {data, id, success});
  // Types are mixed on purpose of the payload: the item count and the payment flag go out as the
  // number 0, the total price as the text "1.0".
  Track(Key::logInitiateCheckoutEvent,
        {data, id, type, {"numItems", 0}, {"paymentInfoAvailable", 0}, currency, {"totalPrice", "1.0"}});
  Track(Key::purchaseEvent, {currency, {"totalPrice", ""}, {"sku", ""}});
  Track(Key::logSubscribeEvent, {order, currency, price});
  Track(Key::logStartTrialEvent, {order, currency, price});
  Track(Key::logSpendCreditsEvent, {data, id, type, {"totalValue", ""}});
  Track(Key::logSearchEvent, {type, data, id, {"searchString", ""}, success});
  Track(Key::logRateEvent, {type, data, id, {"maxRatingValue", 0}, {"ratingGiven", ""}});
  Track(Key::logViewContentEvent, {type, data, id, currency, price});
  Track(Key::logCompleteRegistrationEvent, {{"registrationMethod", ""}});
  Track(Key::logAddToWishlistEvent, {data, id, type, currency, price});
  Track(Key::logAddToCartEvent, {data, id, type, currency, price});
  Track(Key::logAddPaymentInfoEvent, {success});
  Track(Key::logUnlockAchievementEvent, {{"description", ""}});
}

void ProxySDKExample::appleLogin() {
  // Logs through `NativeTool`, so this result appears in the proxy's log rather than where the
  // other buttons write.
  Await(Name::APPLE_LOGIN, [](const std::string& result) { gd::NativeTool::Log("appleLoginClick:" + result); });
}

void ProxySDKExample::adjustGetId() { Log(Ask(Query::ADJUST_ID)); }
void ProxySDKExample::adjustEvent() { Send(Name::ADJUST_TRACK_EVENT, kAdjustEventToken); }

void ProxySDKExample::adjustPurchase() {
  // Here the event token is part of the JSON, and the text argument of the action stays empty, the
  // reverse of `adjustEvent`.
  const AdjustPurchase purchase = {.eventToken = kAdjustEventToken, .price = "1.99", .priceDollar = "XXX"};
  Send(Name::ADJUST_TRACK_PURCHASE_EVENT, "", Logged("adjustPurchase:", purchase));
}

void ProxySDKExample::adjsutSetPushToken() { Send(Name::ADJUST_SET_PUSH_NOTIFICATION, "abcdef"); }

// The action expects milliseconds as text. `GetTimeStamps` already supplies them, so the
// conversion below applies only if the text has the length of a time in seconds.
void ProxySDKExample::shushuCalibrateTime() {
  constexpr size_t kDigitsOfSeconds = 10;
  std::string time = GetTimeStamps();
  // Ten digits are taken as seconds: "1700000000" becomes "1700000000000". A text of thirteen
  // digits passes unchanged. The product needs 64 bits.
  if (time.size() == kDigitsOfSeconds) time = NumberText(Parse<int64_t>(time) * 1000);
  Log("calibrateTime = ", time);
  Send(Name::TA_CALIBRATE_TIME, time);
}

void ProxySDKExample::shushuUserSet() { SendChannel(Name::TA_USERSET); }
void ProxySDKExample::shushuUserSetOnce() { SendChannel(Name::TA_USERSETONCE); }
void ProxySDKExample::shushuLogin() { Send(Name::TA_LOGIN, "100001"); }

void ProxySDKExample::shushuSetProperties() {
  // Members that are not named keep their defaults and are still written, so `total_play_time`
  // goes out as 0 and `pack_list` as an empty list, not as missing keys.
  const Properties properties = {.total_obtain_spin = 50,
                                 .total_cost_spin = 20,
                                 .total_spin_times = 20,
                                 .total_login_days = 3,
                                 .total_pay = 1.99,
                                 .activity_list = {2779, 2990, 2993},
                                 .is_debug = true,
                                 .current_level = 5,
                                 .current_spin = 30};
  Send(Name::TA_SET_SUPERPROPERTIES, "", Logged("channel:", properties));
}

// The text argument names the event, and the JSON holds its properties.
void ProxySDKExample::shushuTrack() { Send(Name::TA_TRACK, "invite_click", WriteJson(Invite{"好友邀请 - invite"})); }

void ProxySDKExample::aihelpUpdateLanguage() {
  Log("AIHelp aihelpUpdateLanguage:zh_CN");
  Send(Name::AIHELP_UPDATE_LANGUAGE, "zh_CN");
}

void ProxySDKExample::aihelpUpdateUserinfo() {
  // Sends the bare profile, in which the members meant for the help screens are still null or 0.
  Send(Name::AIHELP_UPDATE_USERINFO, "", Logged("AIHelp aihelpUpdateUserinfo userInfo:", Profile()));
}

// The conversation is the one help screen opened with FAQ id 0; the other three pass 1.
void ProxySDKExample::aihelpShowConvasation() {
  ShowHelpScreen(Name::AIHELP_SHOW_CONVERSATION, "AIHelp aihelpShowConvasation userInfo:", 0);
}

void ProxySDKExample::aihelpShowFaq() {
  ShowHelpScreen(Name::AIHELP_SHOW_FAQSECTION, "AIHelp aihelpShowFaq userInfo:", 1);
}

void ProxySDKExample::aihelpShowAllFaq() {
  ShowHelpScreen(Name::AIHELP_SHOW_ALL_FAQSECTION, "AIHelp aihelpShowAllFaq userInfo:", 1);
}

void ProxySDKExample::aihelpShowOperator() {
  ShowHelpScreen(Name::AIHELP_SHOW_OPERATION, "AIHelp aihelpShowOperator userInfo:", 1);
}

void ProxySDKExample::firebaseRegister() {
  // Starts the registration and logs whatever the callback receives.
  Await(Name::FIREBASE_REGISTER, [](const std::string& result) { Log("Firebase register callback:", result); });
}

void ProxySDKExample::firebaseLoadRemoteConfig() {
  Await(Name::FIREBASE_LOAD_REMOTE_CONFIG,
        [](const std::string& result) { Log("Firebase loadRemoteConfig callback:", result); });
}

void ProxySDKExample::firebaseTractEvent() { Send(Name::FIREBASE_TRACT_EVENT, "activity"); }

// Asks and gets the answer at once, so it shows whether an ad is ready at this moment; a load
// still under way is not waited for.
void ProxySDKExample::tradplusIsReady() { Log("isReady:", AskWhether(Query::TRADPLUS_IS_READY)); }
void ProxySDKExample::tradplusShowAd() { Send(Name::TRADPLUS_SHOWAD, kAdSceneId); }
// Uses the same scene id as `tradplusShowAd`, so both calls refer to one scene.
void ProxySDKExample::tradplusConfirmUWSAd() { Send(Name::TRADPLUS_CONFIRMUWAD, kAdSceneId); }

void ProxySDKExample::tradplusCreateAndLoadAd() {
  // The loggers come before the load request, so that its success or failure finds a callback.
  LogAdEvents<Name::TRADPLUS_LOAD_AD_SUCC, Name::TRADPLUS_LOAD_AD_FAIL, Name::TRADPLUS_CLOSE_AD, Name::TRADPLUS_SHOWAD,
              Name::TRADPLUS_CLICK_AD, Name::TRADPLUS_AD_REWARD, Name::TRADPLUS_AD_ECPM>();
  // A map serves here instead of a record from Payloads.h; its three keys are the ones that
  // `TradPlusTool::createAndLoadRewardedAd` names.
  const ValueMap ad_unit = {
      {"adUnitId", "5A0C93E1D74F28B6A19E07C3F5D2846B"}, {"channel", "iOS"}, {"user_id", "354353"}};
  Send(Name::TRADPLUS_CREATE_AND_LOAD_AD, "", WriteJson(ad_unit));
}

}  // namespace proxy
