/*
 * Presses the buttons of an SDK test panel and compares the resulting Java calls and log lines
 * with exact expected text. Calls to Java are read back with Requests(), which also empties the
 * list, so a check sees what happened since the one before. Reports from Java travel the other way
 * and take effect when proxy_.Update() runs, or while frames run in the screen test. That last
 * test builds the real panel and works its buttons instead of calling the panel object.
 */
#include "base/reflection/Type.h"
#include "base/time/WallClock.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "platform/java/standins/JavaThread.h"
#include "sdk/ProxyFixture.h"
#include "sdk/panel/ProxySDKExample.h"
#include "sdk/panel/SdkTestBehaviour.h"
#include "support/LogCapture.h"
#include "support/media/Pixels.h"
#include "support/systems/TestUI.h"

namespace proxy {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Reports are addressed to the bridge by this prefixed name, while recorded requests show the same
// bridge without "iab.".
constexpr char kStore[] = "iab.InAppBillingBridge";

class TestPanel : public gd::ProxyFixture {
 protected:
  /// The calls that a button makes, with JSON's quotes left out to keep them readable.
  std::string Press(const char* button) {
    // Reflection finds the method by its name, so tables of plain text can drive the panel.
    // Requests left over from earlier calls would be joined into this result, so they have to be
    // taken first.
    panel_->GetClass().FindMember(button)->Call(panel_);
    return Replace(Join(Requests(), " "), "\"", "");
  }

  std::shared_ptr<ProxySDKExample> panel_ = New<ProxySDKExample>();
};

TEST_F(TestPanel, APurchaseIsConsumedOnTheMainThreadAndItsTokenIsNeverLogged) {
  panel_->payInit();
  panel_->payMakePurchase();
  EXPECT_THAT(Requests(), ElementsAre("InAppBillingBridge.loadInappAllProduct('', '')",
                                      "InAppBillingBridge.makePurchase('com.tarnwick.glimmerdell.food01', 'fdfdsfd')"));

  java_.Report(kStore, "purchaseStartCallback");
  java_.Report(kStore, "purchaseCompleteCallback", {R"({"sku":"骰子🎲","token":"密secret"})"});
  java_.Report(kStore, "patchDeliveryCallback", {R"({"token" : "a\"secret", "sku": "\ud83c\udfb2"})"});
  // The reports are still queued here. Acting on them as they arrive would already have sent the
  // consume calls.
  EXPECT_THAT(Requests(), IsEmpty());
  proxy_.Update();
  EXPECT_THAT(Requests(), ElementsAre("InAppBillingBridge.consume('骰子🎲', '密secret')",
                                      "InAppBillingBridge.consume('🎲', 'a\"secret')"));

  const Texts lines = Logged();
  EXPECT_THAT(lines, Not(Contains(HasSubstr("secret"))));
  // Only the token's value is masked. The first purchase keeps its member order; the patch
  // delivery is logged as rewritten JSON, without the spaces and with the emoji decoded.
  EXPECT_THAT(lines, testing::IsSupersetOf({"Purchasing payInit: PurchaseStart->",
                                            R"(Purchasing payInit: PurchaseComplete->{"sku":"骰子🎲","token":"***"})",
                                            R"(Purchasing payInit: PatchDelivery2->ToJson:{"token":"***","sku":"🎲"})",
                                            "Purchasing payInit: PatchDelivery2->token:***"}));
}

TEST_F(TestPanel, AFaultyPurchaseIsAnErrorThatLosesNoOther) {
  const LogCapture log;
  // Press is used for its side effect of emptying the request list, so that only consume calls
  // remain to be checked below.
  Press("payInit");
  // In order: text cut off inside the token, a missing token, an array instead of an object, and a
  // good purchase that must still be consumed after the three bad ones.
  for (const char* purchase : {R"({"sku":"a","token":"secret)", R"({"sku":"b"})", "[]", R"({"sku":"c","token":"t"})"}) {
    java_.Report(kStore, "purchaseCompleteCallback", {purchase});
  }
  proxy_.Update();
  EXPECT_THAT(Requests(), ElementsAre("InAppBillingBridge.consume('c', 't')"));
  // The two messages are added up, so the test fixes one error for each bad purchase without
  // fixing which message "[]" produces.
  EXPECT_EQ(log.Count("not JSON") + log.Count("has no member"), 3);
  // The cut-off purchase contains the word, so an error message that quoted its input would fail
  // here.
  EXPECT_FALSE(log.Contains("secret"));
  EXPECT_THAT(Logged(), Not(Contains(HasSubstr("secret"))));
}

TEST_F(TestPanel, ButtonsSendTheirTestData) {
  const std::string share = "(Activity, '{title:,desc:恭喜你赢得大奖,link:https://example.com/}')";
  const std::string profile =
      "('{UserId:9999999,UserName:Tester,vipPoint:10785,coins:108326380,diamonds:0,shield:3,star:674,spins:204706,"
      "level:23,loginType:FACEBOOK,UserTags:V4,PurchaseError:-20:-3:-1,";
  const std::string faq = profile + "welcomeMsg:,storyId:,faqId:1,isHuman:0}')";
  const std::pair<const char*, std::string> rows[] = {
      {"openStore", "UtilsFunction.openGooglePlay(Activity, 'com.facebook.katana')"},
      {"vibrator", "NativeTool.vibrator(Activity, '500')"},
      {"paySubMakepurchase", "InAppBillingBridge.subscription('com.tarnwick.glimmerdell.subscription01', 'fdfdsfd')"},
      {"facebookShare", "FacebookBridge.share" + share},
      {"systemShare", "FacebookBridge.shareBySystem" + share},
      {"messagerShare", "UtilsFunction.checkPackageExist(Activity, 'com.facebook.orca')"},
      {"adjustEvent", "AdjustBridge.trackEvent('q7mavr', '')"},
      {"adjustPurchase", "AdjustBridge.trackPurchaseEvent('{eventToken:q7mavr,price:1.99,priceDollar:XXX}')"},
      {"shushuUserSetOnce", "UtilsFunction.getChannelId(Activity) TDBridge.userSetOnce('{channel:play}')"},
      {"shushuTrack", "TDBridge.track('invite_click', '{invite_location:好友邀请 - invite}')"},
      {"aihelpUpdateUserinfo",
       "AIHelpBridge.updateUserInfo" + profile + "welcomeMsg:null,storyId:null,faqId:0,isHuman:0}')"},
      {"aihelpShowConvasation",
       "AIHelpBridge.showConversation" + profile + "welcomeMsg:,storyId:,faqId:0,isHuman:0}')"},
      {"aihelpShowFaq", "AIHelpBridge.showFAQSection" + faq},
      {"aihelpShowAllFaq", "AIHelpBridge.showAllFAQSections" + faq},
      {"aihelpShowOperator", "AIHelpBridge.showOperation" + faq},
      {"firebaseTractEvent", "FirebaseBridge.logEvent('activity', '')"},
      {"tradplusCreateAndLoadAd",
       "TradPlusBridge.createAndLoadRewardedAd(Activity, "
       "'{adUnitId:5A0C93E1D74F28B6A19E07C3F5D2846B,channel:iOS,user_id:354353}')"},
      {"tradplusShowAd", "TradPlusBridge.showAd(Activity, '456789')"},
  };
  // Must be set before the loop: shushuUserSetOnce asks for the channel first and passes the
  // answer on as channel:play.
  java_.Answer("UtilsFunction.getChannelId", "play");
  for (const auto& [button, calls] : rows) EXPECT_EQ(Press(button), calls);
  // Some results come from Java threads. Waiting lets them report, and the Update after it
  // delivers the reports; without both, the expected lines could be missing from the log.
  JavaThread::WaitUntilQuiet();
  proxy_.Update();
  EXPECT_THAT(Logged(), testing::IsSupersetOf({"请安装Messager客户端，在使用分享", "vibrator:0", "分享失败",
                                               "TradPlusTool TRADPLUS_LOAD_AD_FAIL: "}));

  // Without this answer the same button only checked for the package and logged the hint to
  // install the client. With it, the share follows the check, hence the substring match.
  java_.Answer("UtilsFunction.checkPackageExist", true);
  EXPECT_THAT(Press("messagerShare"), HasSubstr("FacebookBridge.shareByMessenger" + share));
  EXPECT_THAT(Press("copyText"), testing::MatchesRegex(R"(UtilsFunction.copyText\(Activity, '[0-9a-zA-Z]{10}'\))"));
  const std::string properties = Press("shushuSetProperties");
  EXPECT_THAT(properties, HasSubstr(",total_pay:1.99,activity_list:[2779,2990,2993],pack_list:[],is_debug:true,"));
  // Counts every colon, including those inside values, so a value that gains a colon changes the
  // total too.
  EXPECT_EQ(std::ranges::count(properties, ':'), 29);

  panel_->facebookTrack();
  // Read directly rather than through Press, because the quotes matter here: totalPrice is the
  // text "1.0", while numItems is a bare number.
  const Texts tracked = Requests();
  ASSERT_EQ(tracked.size(), 16u);
  EXPECT_EQ(tracked[3],
            R"(FacebookBridge.track('logInitiateCheckoutEvent', '{"contentData":"","contentId":"",)"
            R"("contentType":"","numItems":0,"paymentInfoAvailable":0,"currency":"","totalPrice":"1.0"}'))");
}

TEST_F(TestPanel, TimeStampsAreRoundedAndOnlyOneOfThemIsLocal) {
  // Tokyo is nine hours ahead of UTC, or 32400 seconds, so a local time cannot be mistaken for
  // UTC. tzset makes the C library pick up the new value.
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  WallClock::Set(DateTime::UnixEpoch() + TimeSpan::FromSeconds(1'700'000'000.75));
  EXPECT_EQ(Press("shushuCalibrateTime"), "TDBridge.calibrateTime('1700000000750')");
  // 1700000000.75 + 32400 = 1700032400.75, which rounds up to 1700032401; cutting off the fraction
  // would give 1700032400. The calibration above stays in UTC and keeps the fraction as 750
  // milliseconds.
  EXPECT_EQ(ProxySDKExample::GetTimeStamp(), "1700032401");

  WallClock::Set(DateTime::UnixEpoch() + TimeSpan::FromSeconds(1'700'000));
  // 1,700,000 seconds are 1,700,000,000 milliseconds, and the text sent is a thousand times that.
  EXPECT_EQ(Press("shushuCalibrateTime"), "TDBridge.calibrateTime('1700000000000')");
}

TEST_F(TestPanel, TheScreenHasAWorkingButtonForEachOperationAndShowsTheLog) {
  const TestUI ui;
  const auto address = RQFrame::PanelDescriptor::Parse(SdkTestBehaviour::kPanelAddress);
  const auto panel = ui.Stage()->AddPanel<RQFrame::UIPanel>(address);
  ui.Settle();
  const auto script = panel->GetSceneObject()->GetComponentInChildren<SdkTestBehaviour>();
  ASSERT_TRUE(script);
  const auto screen = script->GetSceneObject();
  const auto console = At<Text>(screen, "Console/View/Lines");
  java_.Answer("UtilsFunction.getSystemLanguage", "zh,CN");
  RunFrames();

  Tap(At<Button>(screen, "Buttons/View/Grid/showSystemLanguage"));
  RunFrames();
  EXPECT_EQ(console->GetText(), "language:zh,CN");

  const auto buttons = screen->GetTransform()->Find("Buttons")->GetSceneObject()->GetComponentsInChildren<Button>();
  EXPECT_EQ(buttons.size(), 59u);
  // The search began at "Buttons", so "Close", which sits beside it, is not pressed and the screen
  // survives the loop.
  for (const auto& button : buttons) button->Press();
  JavaThread::WaitUntilQuiet();
  RunFrames(2);
  EXPECT_THAT(console->GetText(), HasSubstr("TradPlusTool TRADPLUS_LOAD_AD_FAIL"));
  // The console's text could be right and still not be drawn, so the frame itself is searched for
  // more than 1000 pixels of this colour within the given area.
  EXPECT_GT(CountPixels(DrawFrame(), {860, 50, 420, 590}, Color32{0x9a, 0xa5, 0xc7, 0xff}.ToColor()), 1000);

  // The script only raises the event; the listener destroys the panel. The script reference then
  // tests false, which the last check relies on.
  script->CloseRequested += [&] { Destroy(panel->GetSceneObject()); };
  Tap(At<Button>(screen, "Close"));
  EXPECT_FALSE(script);
}

}  // namespace
}  // namespace proxy
