/*
 * Checks every action and query name of the proxy against two tables. A row gives the Java call
 * that a name leads to, what must be present for that call and, for a query, how the library's
 * answer is turned into the result. The tests run whole tables under one condition at a time: a
 * missing text, no activity, no library objects, the editor or the iPhone. Expected works out the
 * call for the condition, so the tables hold only the full case, and a new name needs just a row.
 */
#include "engine/input/OnScreenKeyboard.h"
#include "sdk/ProxyFixture.h"

namespace gd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Bits, so that a row can combine them: kStr | kActivity is 5. The same bits also tell the helpers
// below what is missing in a run.
enum Needs { kNothing = 0, kStr = 1, kJson = 2, kActivity = 4 };

/// An action, run with the texts "S" and "J", and the call that Android then makes.
struct ActionRow {
  const char* Name;
  // What the call cannot be made without, which is less than all it takes. ADJUST_TRACK_EVENT
  // passes both texts but needs only the first, so without the second it still calls with an empty
  // text.
  int Needs;
  // Empty when Android makes no call. Fetching an object and setting its listener do not count,
  // since Requests leaves them out.
  const char* Call;
};

// ALERT_GOOGLE_API_TIPS expects 0 because "J" is not a number. The order of the rows matters to
// the iPhone test, which lists the opened pages in it.
const ActionRow kActions[] = {
    {"ALERT_GOOGLE_API_TIPS", kNothing, "UtilsFunction.alertGoogleApiTips(0)"},
    {"GOTO_NATIVE_SEETING", kNothing, "UtilsFunction.GotoSetting('J')"},
    {"GOTO_NATIVE_SEETING_ACTION", kNothing, "UtilsFunction.GotoSettingAction('J')"},
    {"OPEN_APPS_IN_STORE", kStr | kActivity, "UtilsFunction.openGooglePlay(Activity, 'S')"},
    {"CHECK_AND_SET_UDID", kStr, ""},
    {"NATIVE_RESTART_APP", kActivity, "UtilsFunction.restartApp(Activity)"},
    {"NATIVE_HALFWAY_LINK", kNothing, ""},
    {"NATIVE_OPEN_STORE", kStr | kActivity, "UtilsFunction.openGooglePlay(Activity, 'S')"},
    {"NATIVE_OPEN_STORE_FB", kActivity, "UtilsFunction.openGooglePlay(Activity, 'com.facebook.katana')"},
    {"NATIVE_OPEN_STORE_MESSENGER", kActivity, "UtilsFunction.openGooglePlay(Activity, 'com.facebook.orca')"},
    {"NATIVE_NET_STATE_CHANGE", kNothing, ""},
    {"NATIVE_COPY_TEXT", kStr | kActivity, "UtilsFunction.copyText(Activity, 'S')"},
    {"NATIVE_VIBRATOR", kStr | kActivity, "NativeTool.vibrator(Activity, 'S')"},
    {"NATIVE_INAPP_REVIEW", kActivity, "NativeTool.inAppReview(Activity)"},
    {"OPEN_FANS_URL", kJson | kActivity, "NativeTool.openFansUrl(Activity, 'J')"},
    {"CREATE_ALARM", kNothing, "UtilsFunction.createAlarm('J')"},
    {"TEST", kNothing, "NativeTool.test()"},
    {"GO_SET_NOTIFICATION", kActivity, "NativeTool.goSetNotification(Activity)"},
    {"CHECK_IDFA_ATT_IOS", kNothing, ""},
    {"ALERT_ATT_PERMISSION_IOS", kNothing, ""},
    {"CHECK_NETWORK_ACCESSIBLITY", kNothing, ""},
    {"ALERT_NOTIFICATION_PERMISSION", kNothing, "NativeTool.askNotificationPermission()"},
    {"CHANNEL_LOGIN", kNothing, "InAppBillingBridge.login()"},
    {"TRADPLUS_CONFIRMUWAD", kStr, "TradPlusBridge.confirmUWSAd('S')"},
    {"TRADPLUS_CREATE_AND_LOAD_AD", kJson | kActivity, "TradPlusBridge.createAndLoadRewardedAd(Activity, 'J')"},
    {"TRADPLUS_SHOWAD", kStr | kActivity, "TradPlusBridge.showAd(Activity, 'S')"},
    {"TRADPLUS_LOADAD", kActivity, "TradPlusBridge.loadAd()"},
    {"TRADPLUS_TEST_UI", kActivity, "TradPlusBridge.launchTest()"},
    {"FACEBOOK_LOGIN", kNothing, "FacebookBridge.login(Activity)"},
    {"FACEBOOK_SHARE", kJson | kActivity, "FacebookBridge.share(Activity, 'J')"},
    {"FACEBOOK_LOGOUT", kNothing, "FacebookBridge.logout()"},
    {"MESSAGER_SHARE", kJson | kActivity, "FacebookBridge.shareByMessenger(Activity, 'J')"},
    {"SYSTEM_SHARE_TYPE_FB", kJson | kActivity, "FacebookBridge.shareByFacebook(Activity, 'J')"},
    {"SYSTEM_SHARE", kJson | kActivity, "FacebookBridge.shareBySystem(Activity, 'J')"},
    {"FACEBOOK_GET_REQUESTID", kActivity, "FacebookBridge.getRequestId(Activity)"},
    {"FACEBOOK_TRACK", kStr | kJson, "FacebookBridge.track('S', 'J')"},
    {"NATIVE_FB_ADS_DEEP_LINK", kNothing, "FacebookBridge.fbAdsDeepLink()"},
    {"APPLE_LOGIN", kNothing, ""},
    {"ADJUST_GET_ADVERTISINGID", kNothing, "AdjustBridge.getAdjustId()"},
    {"ADJUST_TRACK_EVENT", kStr, "AdjustBridge.trackEvent('S', 'J')"},
    {"ADJUST_TRACK_PURCHASE_EVENT", kJson, "AdjustBridge.trackPurchaseEvent('J')"},
    {"ADJUST_SET_PUSH_NOTIFICATION", kStr, "AdjustBridge.setPushNotification('S', Activity)"},
    {"TA_USERSET", kJson, "TDBridge.userSet('J')"},
    {"TA_USERSETONCE", kJson, "TDBridge.userSetOnce('J')"},
    {"TA_SWITCH_DEBUG_RELEASE", kJson, "TDBridge.switchDebugRelease('J')"},
    {"TA_TRACK", kStr | kJson, "TDBridge.track('S', 'J')"},
    {"TA_SET_SUPERPROPERTIES", kJson, "TDBridge.setSuperProperties('J')"},
    {"TA_LOGIN", kStr, "TDBridge.login('S')"},
    {"TA_CALIBRATE_TIME", kStr, "TDBridge.calibrateTime('S')"},
    {"FIREBASE_REGISTER", kNothing, "FirebaseBridge.register()"},
    {"FIREBASE_LOAD_REMOTE_CONFIG", kActivity, "FirebaseBridge.loadRemoteConfig(Activity)"},
    {"FIREBASE_TRACT_EVENT", kActivity, "FirebaseBridge.logEvent('S', 'J')"},
    {"AIHELP_UPDATE_LANGUAGE", kStr, "AIHelpBridge.updateLanguage('S')"},
    {"AIHELP_UPDATE_USERINFO", kJson, "AIHelpBridge.updateUserInfo('J')"},
    {"AIHELP_LOGOUT", kNothing, "AIHelpBridge.logout()"},
    {"AIHELP_SHOW_CONVERSATION", kJson, "AIHelpBridge.showConversation('J')"},
    {"AIHELP_SHOW_FAQSECTION", kJson, "AIHelpBridge.showFAQSection('J')"},
    {"AIHELP_SHOW_ALL_FAQSECTION", kJson, "AIHelpBridge.showAllFAQSections('J')"},
    {"AIHELP_SHOW_OPERATION", kJson, "AIHelpBridge.showOperation('J')"},
    {"ALIYUN_REPORT", kNothing, ""},
};
// A row lost or added by accident stops the build; change the number together with the table.
static_assert(std::size(kActions) == 60);

/// A query, asked with the param "P". Android makes `Call`, and turns the library's `Given` into `Answer`.
struct QueryRow {
  const char* Name;
  int Needs;
  const char* Call;
  Value Given;
  Value Answer;
  /// Without the library's answer.
  Value Default;
};

// Some rows change what the library gives. CHECK_APP_INSTALL turns true into the text "1", while
// CHECK_INSTALL_FB makes the same Java call but answers with a bool. TA_SWITCH_DEBUG_RELEASE makes
// its call and ignores the result "x". A negative keyboard height is passed on as it is.
// FIREBASE_TOKEN and GET_ATT_STATUS_IOS have no call on Android and a fixed answer.
std::vector<QueryRow> Queries() {
  return {
      {"APP_VERSION", kActivity, "UtilsFunction.getAppVersion(Activity)", "2.1", "2.1", "1.0.0"},
      {"CHANNEL_ID", kActivity, "UtilsFunction.getChannelId(Activity)", "play", "play", ""},
      {"TIME_ZONE", kActivity, "UtilsFunction.getTimeZone(Activity)", "UTC", "UTC", ""},
      {"UUID", kActivity, "UtilsFunction.getUDID(Activity)", "u", "u", ""},
      {"LANGUAGE", kActivity, "UtilsFunction.getSystemLanguage(Activity)", "fr,FR", "fr,FR", ""},
      {"MAC_ADDRESS", kActivity, "UtilsFunction.getMacAddress(Activity)", "m", "m", ""},
      {"TA_GET_DISTINCT_ID", kNothing, "TDBridge.getDistinctId()", "d", "d", ""},
      {"TA_SWITCH_DEBUG_RELEASE", kNothing, "TDBridge.switchDebugRelease('P')", "x", "", ""},
      {"FIREBASE_TOKEN", kNothing, "", nullptr, "", ""},
      {"CHECK_APP_INSTALL", kActivity, "UtilsFunction.checkPackageExist(Activity, 'P')", true, "1", "0"},
      {"PUSH_DATA", kNothing, "UtilsFunction.getPushData()", "p", "p", ""},
      {"DEEPLINK_DATA", kNothing, "UtilsFunction.getDeeplinkData()", "l", "l", ""},
      {"ADJUST_ID", kNothing, "AdjustBridge.getAdjustId()", "a", "a", ""},
      {"NOTCH_SCREEN_DATA", kActivity, "NativeTool.getNotchScreenData()", "n", "n", ""},
      {"GET_DEVICE_INFOS", kNothing, "NativeTool.getDeviceInfosAndroid(Activity)", "i", "i", ""},
      {"PAY_ERROR_CODE", kNothing, "InAppBillingBridge.getBilingResponseCode()", "6", "6", ""},
      {"VIVO_COUNTRY_CODE", kNothing, "InAppBillingBridge.getCountryCode()", "IN", "IN", ""},
      {"GET_KEYBOARD_HEIGHT", kActivity, "Rect.height()", 1000, "280", "0"},
      {"GET_KEYBOARD_HEIGHT_NATIVE", kNothing, "UtilsFunction.getVirtualKeyboardHeight(Activity)", -3, "-3", "0"},
      {"GET_ATT_STATUS_IOS", kNothing, "", nullptr, "0", "0"},
      {"GET_APP_SET_ID", kNothing, "NativeTool.getAppSetId()", "s", "s", ""},
      {"CHECK_INSTALL_FB", kActivity, "UtilsFunction.checkPackageExist(Activity, 'com.facebook.katana')", true, true,
       false},
      {"CHECK_INSTALL_MESSENGER", kActivity, "UtilsFunction.checkPackageExist(Activity, 'com.facebook.orca')", true,
       true, false},
      {"TRADPLUS_IS_READY", kNothing, "TradPlusBridge.isReady()", true, true, false},
      {"NOTIFICATION_ENABLE", kActivity, "NativeTool.isNotificationEnabled(Activity)", true, true, false},
      {"AIHELP_IN_DIALOG", kNothing, "AIHelpBridge.isInAIHelp()", true, true, false},
      {"IS_FACEBOOK_LOGINED", kNothing, "FacebookBridge.isFacebookLogined()", true, true, false},
  };
}

class Tables : public ProxyFixture {
 protected:
  // The type of the default decides how a row is asked: a bool goes through getBool, all else
  // through getParam. Both become a Value, so the callers can compare them as text.
  Value Ask(const QueryRow& row) {
    return row.Default.Is<bool>() ? Value(proxy_.getBool(row.Name, "P")) : Value(proxy_.getParam(row.Name, "P"));
  }

  /// A row's call as it is made with some things missing; empty when the row needs one of them.
  static std::string Expected(const auto& row, int missing) {
    // TRADPLUS_SHOWAD needs 5; with the activity (4) missing, 5 & 4 is not zero and no call is
    // expected. ADJUST_TRACK_EVENT needs 1; with the second text (2) missing, 1 & 2 is zero and
    // the call becomes trackEvent('S', '').
    if (row.Needs & missing) return "";
    std::string call = row.Call;
    if (missing & kStr) call = Replace(call, "'S'", "''");
    if (missing & kJson) call = Replace(call, "'J'", "''");
    // A call that can do without the activity gets null, as in login(null) for Facebook. The word
    // is replaced by its text, so no class or method name in the tables may contain it.
    return missing & kActivity ? Replace(call, "Activity", "null") : call;
  }

  void ExpectActionsOnAndroid(int missing) {
    for (const ActionRow& row : kActions) {
      proxy_.AddEvent(row.Name, nullptr, missing & kStr ? "" : "S", missing & kJson ? "" : "J");
      // Joining puts all of a row's requests into one text, so a second call fails the row as
      // surely as a missing one, and no call at all gives the empty text of Expected.
      EXPECT_EQ(Join(Requests(), " "), Expected(row, missing)) << row.Name << " without " << missing;
    }
  }

  void ExpectQueriesOnAndroid(int missing) {
    for (const QueryRow& row : Queries()) {
      SCOPED_TRACE(row.Name);
      Ask(row);  // unscripted, so that the stand-in checks the method and its parameters
      const Texts calls = Requests();
      // Only the last request is compared, because a query may make other calls on the way to its
      // own, as one for the keyboard's height can.
      EXPECT_EQ(calls.empty() ? "" : calls.back(), Expected(row, missing));

      // The name up to the bracket, as in "UtilsFunction.getAppVersion", is what the spy scripts
      // answers by.
      const std::string member = Split(row.Call, '(').front();
      java_.Answer(member, row.Given);
      // The row is asked a second time, now with a scripted answer. If something it needs is
      // missing, the default must come back although the library would have had an answer.
      EXPECT_EQ(Ask(row).ToString(), (row.Needs & missing ? row.Default : row.Answer).ToString());
      // Takes back the script and drops the recorded calls, so that the next row sees only its
      // own.
      java_.Restore(member);
      java_.TakeCalls();
    }
  }

  /// No call is made, and each query gives its default unless `answers` has another.
  void ExpectNoLibrary(const std::map<std::string, std::string>& answers) {
    // All actions run before the one check, so a single request from any of them fails it.
    for (const ActionRow& row : kActions) proxy_.AddEvent(row.Name, nullptr, "S", "J");
    EXPECT_THAT(Requests(), IsEmpty());
    for (const QueryRow& row : Queries()) {
      // Looked up by the query's name; a name that is not in the map must give the default of its
      // row.
      const auto other = answers.find(row.Name);
      EXPECT_EQ(Ask(row).ToString(), other == answers.end() ? row.Default.ToString() : other->second) << row.Name;
    }
  }
};

TEST_F(Tables, OnAndroidEachNameMakesItsCall) {
  // A run with nothing missing and one for each text. The activity has a test of its own, since it
  // must be taken away first.
  for (const int missing : {kNothing, kStr, kJson}) ExpectActionsOnAndroid(missing);
  ExpectQueriesOnAndroid(kNothing);

  // The number comes from the second text: 12 is passed on and 7 is ignored.
  proxy_.AddEvent("ALERT_GOOGLE_API_TIPS", nullptr, "7", "12");
  // Names are matched with their case, so this one leads to no call. The two queries below are
  // each asked through the wrong method, and give an empty text and false without asking the
  // library.
  proxy_.AddEvent("facebook_logout", nullptr, "S", "J");
  EXPECT_EQ(proxy_.getParam("TRADPLUS_IS_READY", ""), "");
  EXPECT_FALSE(proxy_.getBool("APP_VERSION", ""));
  EXPECT_THAT(Requests(), ElementsAre("UtilsFunction.alertGoogleApiTips(12)"));
}

TEST_F(Tables, WithoutAnActivitySomeCallsWaitForIt) {
  java_.RemoveActivity();
  ExpectActionsOnAndroid(kActivity);
  ExpectQueriesOnAndroid(kActivity);

  // Once the activity is back every action works again, so its absence must not be remembered.
  java_.Restore("EnginePlayer.currentActivity");
  ExpectActionsOnAndroid(kNothing);
}

TEST_F(Tables, WithoutTheLibrarysObjectsAllCallsWaitForThem) {
  const Texts classes = {"UtilsFunction", "NativeTool", "InAppBillingBridge", "TradPlusBridge", "FacebookBridge",
                         "AdjustBridge",  "TDBridge",   "FirebaseBridge",     "AIHelpBridge"};
  // The classes exist but give no object, so every call has to be held back and every query falls
  // to its default.
  for (const auto& name : classes) java_.Answer(name + ".getInstance", nullptr);
  ExpectNoLibrary({});

  for (const auto& name : classes) java_.Restore(name + ".getInstance");
  // The queries asked above leave their calls in the record; without this the first row below
  // could be compared with them.
  java_.TakeCalls();
  // A missing object is looked for again at the next use, so all the calls are made now.
  ExpectActionsOnAndroid(kNothing);
}

TEST_F(Tables, TheEditorAnswersWithDefaults) {
  Application::SetPlatform(RuntimePlatform::Editor);
  // The editor pays no heed to this height: both keyboard queries must still give "0", as they are
  // not among the exceptions below.
  OnScreenKeyboard::Area.height = 300.7f;
  ExpectNoLibrary({{"FIREBASE_TOKEN", "1.0.0"}});
  // Other lines may come between or around these, unlike in the tests that compare the whole log.
  EXPECT_THAT(Logged(),
              testing::IsSupersetOf({"iOS NativeTool vibrator:2-->S", "Purchasing _api:1", "Purchasing:login null",
                                     "iOS TradPlusTool _api:1-->Editor", "iOS TradPlusTool _api:4-->Editor",
                                     "iOS TradPlusTool createAndLoadRewardedAd:4-->J"}));
}

TEST_F(Tables, TheIphoneHasItsFixedAnswersAndOpensTheStore) {
  Application::SetPlatform(RuntimePlatform::IOS);
  // Keeps the pages in heard_ in place of opening them.
  Application::SetUrlOpener([&](const std::string& url) { heard_.push_back(url); });
  // The fraction is cut off, not rounded: 300.7 must give "300" in both keyboard queries, where
  // rounding would give 301.
  OnScreenKeyboard::Area.height = 300.7f;
  ExpectNoLibrary({{"APP_VERSION", ""},
                   {"CHANNEL_ID", "appstore"},
                   {"GET_KEYBOARD_HEIGHT", "300"},
                   {"GET_KEYBOARD_HEIGHT_NATIVE", "300"}});
  const std::string page = "itms-apps://apps.apple.com/app/id";
  // Four actions open the store, in the order of the table. The first two put their own text into
  // the address, and the other two use fixed numbers and ignore it.
  EXPECT_THAT(heard_, ElementsAre(page + "S", page + "S", page + "284882215", page + "454638411"));
  EXPECT_THAT(Logged(), testing::IsSupersetOf({"iOS NativeTool vibrator:1-->S", "iOS NativeTool vibrator:3-->S",
                                               "iOS getKeyboardHeight:height-->300", "iOS TradPlusTool _api:3-->IOS",
                                               "AliyunTool public AliyunTool() IOS"}));
}

}  // namespace
}  // namespace gd
