/*
 * Runs a whole installed client and answers its consent dialogs by tapping them, as a player
 * would. Some tests start a client without stored consent and follow the login dialog from its
 * texts to the moment an answer takes effect; another opens the CPRA panel on demand once the home
 * screen is there. Results are read where the client leaves them: in the KeyValueStore, the
 * captured log, the opened URLs and the Java calls.
 */
#include <gmock/gmock.h>

#include "base/text/Text.h"
#include "client/consent/PrivateLoginDialog.h"
#include "client/consent/PrivateLoginDialogController.h"
#include "client/script/ShownNodes.h"
#include "client/startup/StartupBehaviour.h"
#include "engine/app/Application.h"
#include "engine/app/KeyValueStore.h"
#include "environment/LanguageManager.h"
#include "stage/BaseStage.h"
#include "support/LogCapture.h"
#include "support/game/InstalledClient.h"
#include "support/game/SampleGame.h"
#include "support/media/Gestures.h"
#include "support/systems/JavaSpy.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using Controller = PrivateLoginDialogController;

void TapNode(const std::string& node) { Tap(ShownNodes::ReachablePoint(node).value()); }

class Consent : public testing::Test {
 protected:
  Consent() {
    Application::SetUrlOpener([this](const std::string& url) { opened_.push_back(url); });
  }

  // The language is stored before Launch so that the client starts with it. The returned handle
  // turns false once the dialog is destroyed, which the accepting test relies on.
  Handle<SceneObject> OpenDialog(const std::string& language) {
    KeyValueStore::SetString(LanguageManager::KEY_LANGUAGE_TYPE, language);
    client_.Launch();
    EXPECT_TRUE(client_.Reaches("PrivateProcyDialog"));
    RunFrames();
    return Scene::FindFirst<PrivateLoginDialog>()->GetTransform()->Find("dialog/bg")->GetSceneObject();
  }

  InstalledClient client_{InstalledClient::Consent::NotYet};
  LogCapture log_;
  std::vector<std::string> opened_;
};

TEST_F(Consent, TheDialogSpeaksThePlayersLanguageAndHoldsNothingUp) {
  const auto dialog = OpenDialog("ZH");
  EXPECT_EQ(Scene::FindFirst<StartupBehaviour>()->lblVersion->GetText(), "R0-0.0");
  EXPECT_EQ(At<Text>(dialog, "title")->GetText(), "隐私提示");
  EXPECT_EQ(At<Text>(dialog, "btnNode/btnConfirm/btntitle")->GetText(), "同意并继续");
  // At 22 units a character the label should be 88 wide, give or take 2.
  EXPECT_NEAR(At<RectTransform>(dialog, "content2/Terms")->GetRect().width, 4 * 22, 2) << "four characters";

  TapNode("Privacy/Button");
  TapNode("Terms/Button");
  Tap(Vector2{5, 5});
  EXPECT_THAT(opened_, ElementsAre(Controller::PrivacyUrl, Controller::TermsUrl));
  // Startup goes on behind the dialog although nothing has been accepted yet.
  EXPECT_TRUE(RunUntil([&] { return log_.Contains("[HotfixMain] Startup"); }));
  EXPECT_TRUE(ShownNodes::IsShown("PrivateProcyDialog"));
}

TEST_F(Consent, WithoutALanguageFileTheTemplatesTextsStay) {
  const auto dialog = OpenDialog("FR");
  EXPECT_TRUE(log_.Contains("[PrivateLoginDialog] InitLang LocalLanguage.IsReady false"));
  EXPECT_EQ(At<Text>(dialog, "btnNode/btnConfirm/btntitle")->GetText(), "Agree");
}

TEST_F(Consent, AcceptingTakesEffectOnceAfterATenthOfASecond) {
  JavaSpy java;
  const auto dialog = OpenDialog("EN");
  java.TakeCalls();
  TapNode("btnConfirm");
  // This tap falls inside the delay and must not lead to a second confirmation, which the count
  // below checks.
  TapNode("btnConfirm");
  EXPECT_EQ(KeyValueStore::GetInt(Controller::privateDialogKey), 0);
  EXPECT_FALSE(log_.Contains("OnPrivacyPolicyConfirm"));

  // One frame of half a second is well past the tenth that the acceptance waits.
  RunFrames(1, 0.5);
  EXPECT_EQ(KeyValueStore::GetInt(Controller::privateDialogKey), 1);
  EXPECT_EQ(log_.Count("[PrivateLoginDialogController] OnPrivacyPolicyConfirm"), 1);
  EXPECT_TRUE(HasInOrder(Join(log_.Lines(), "\n"), {"OnPrivacyPolicyConfirm", "[StatsSDKProxy] Initialize"}));
  EXPECT_TRUE(
      HasInOrder(Join(java.TakeCalls(), "\n"), {"onPrivacyPolicyConfirm('Release')", "askNotificationPermission"}));
  EXPECT_FALSE(dialog);
}

TEST(ConsumerPrivacy, EitherAnswerIsStoredAndTheStagesPopUpsComeBack) {
  InstalledClient client;
  client.Launch();
  ASSERT_TRUE(client.Reaches("Home"));
  // A root canvas would set its own scale again.
  const auto pop_list = SystemManager::GetStage().As<BaseStage>()->PopList;
  pop_list->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  // A scale other than 1 shows that closing the panel restores the former value instead of
  // resetting it.
  pop_list->SetLocalScale({2, 2, 2});

  std::vector<bool> do_not_sell;
  const Action note = [&] { do_not_sell.push_back(Controller::getAdsDoNotSell()); };
  Controller::autoCPRAPanel(note, false);
  EXPECT_TRUE(Controller::isNeedShowCPRA(true));

  for (const std::string button : {"btnConfirm", "btnCancel"}) {
    // With the stored answer gone the panel asks again, so the second button gets its turn.
    KeyValueStore::DeleteKey(Controller::PrivateCPRADialogKey);
    Controller::autoCPRAPanel(note, true);
    ASSERT_TRUE(client.Reaches("PrivateCPRADialog"));
    RunFrames();
    EXPECT_EQ(pop_list->LocalScale().x, 0.01f);

    TapNode(button);
    EXPECT_FALSE(ShownNodes::IsShown("PrivateCPRADialog"));
    EXPECT_TRUE(Controller::isFinishCPRA());
    EXPECT_EQ(pop_list->LocalScale().x, 2.0f);
  }
  Controller::autoCPRAPanel(note, true);
  // The first true comes from the call that does not ask, the second from btnConfirm, the first
  // false from btnCancel, and the last from the closing call, which finds that answer stored and
  // calls back at once.
  EXPECT_THAT(do_not_sell, ElementsAre(true, true, false, false));
}

TEST(TrackingStatus, OnlyIosIsAsked) {
  EXPECT_EQ(Controller::getiOSAttStatus(), Controller::IOS_ATT_STATUS_Authorized);
  // Until this switch the platform is not iOS, and the status counts as authorized without a
  // question.
  Application::SetPlatform(RuntimePlatform::IOS);
  EXPECT_EQ(Controller::getiOSAttStatus(), Controller::IOS_ATT_STATUS_NotDetermined);
}

}  // namespace
}  // namespace RQFrame
