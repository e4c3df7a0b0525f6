/*
 * Drives the update screen and its notice through a test UI, from the update type to the texts,
 * buttons and progress shown. The fixture fills the shared VersionUpdateModel with a JSON
 * description and two package sizes; `Show` then sets the static update type and enters the stage,
 * which reads both. Language and description must therefore be set before `Show`. Links go to a
 * recording opener instead of a browser, and `InitializedExternal` tells whether the update check
 * has finished.
 */
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/ui/controls/Slider.h"
#include "environment/LanguageManager.h"
#include "support/LogCapture.h"
#include "support/media/Pixels.h"
#include "support/systems/TestUI.h"
#include "ui/popups/PopManager.h"
#include "ui/tips/UIOverlay.h"
#include "update/VersionUpdateModel.h"
#include "update/check/UpdateType.h"
#include "update/check/VersionConfigModel.h"
#include "update/install/VersionDownloadController.h"
#include "update/screens/ProgressMode.h"
#include "update/screens/VersionUpdateBehaviour.h"
#include "update/screens/VersionUpdateDialogBehaviour.h"
#include "update/screens/VersionUpdateStage.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr int32_t kMiB = 1 << 20;
const Color kTeal = Color32{0x2b, 0xb3, 0xa0, 255}.ToColor();

// `[{1}M]` is where the package size goes. The empty Chinese title is there to force the fallback
// to English.
constexpr char kDescription[] = R"({
  "verTitle": {"EN": "The harvest festival", "ZH": ""},
  "verMessage": {"EN": "New dice and a new table [{1}M] await you.", "ZH": "新的骰子和牌桌[{1}M]在等你。"},
  "fansUrl": "https://fans.example", "updateUrl": "https://store.example"})";

class UpdateScreens : public testing::Test {
 protected:
  UpdateScreens() {
    Speak("EN");
    Describe(kDescription);
    // Sizes are cut to whole mebibytes: 50 MiB and 9 bytes show as 50M, and one byte less than 3
    // MiB shows as 2M.
    model->fullConfig.emplace().Size = 50 * kMiB + 9;  // no newer than what is loaded, so confirming ends at once
    model->incConfig.emplace().Size = 3 * kMiB - 1;
    Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
  }
  // The opener captures the fixture, so it has to be removed before the fixture is gone.
  ~UpdateScreens() override { Application::SetUrlOpener(nullptr); }

  void Speak(const std::string& language) {
    LanguageManager::Instance()->InitFromLocalFile(language, nullptr);
    ui.Settle();
  }

  void Describe(const char* json) { model->version = std::make_shared<const Json>(Json::parse(json)); }

  void Show(int32_t update_type) {
    // Old dialogs go first, or the notice of an earlier `Show` could be taken for the new one.
    // Passing through another stage makes the update stage start afresh.
    ui.SystemStack().RemoveAllDialog();
    ui.ShowStage("Before");
    VersionConfigModel::UpdateType = update_type;
    screen = ui.ShowStage<VersionUpdateStage>("Update")->panelRoot->GetComponentInChildren<VersionUpdateBehaviour>();
    const auto popup = ui.SystemStack().GetTopPopLayout();
    // Null when the stage opened no popup, as with SkipMode.
    notice = popup ? popup->template_SceneObject->GetComponent<VersionUpdateDialogBehaviour>() : nullptr;
  }

  TestUI ui;
  const std::shared_ptr<VersionUpdateModel> model = VersionUpdateModel::Instance();
  Handle<VersionUpdateBehaviour> screen;
  Handle<VersionUpdateDialogBehaviour> notice;
  std::vector<std::string> opened;
};

TEST_F(UpdateScreens, TheNoticeOfAResourceUpdateStartsItAndCloses) {
  Show(UpdateType::FullMode);
  EXPECT_EQ(notice->titleLbl->GetText(), "New version");
  EXPECT_EQ(notice->contentLbl->GetText(), "The harvest festival");
  EXPECT_EQ(notice->contentTxt->GetText(), "New dice and a new table [50M] await you.");
  EXPECT_FALSE(screen->ProgressBar->ActiveSelf());
  // The area has 260 x 68 = 17,680 pixels, so the limit leaves room for the label on the button.
  EXPECT_GT(CountPixels(DrawFrame(), {683, 167, 260, 68}, kTeal), 10'000) << "the confirm button";

  Tap(notice->fangBtn);
  EXPECT_THAT(opened, ElementsAre("https://fans.example"));
  // A tap beside the notice must neither close it nor count as consent, so the download goes on
  // waiting for the user.
  Tap(Vector2{10, 10});
  EXPECT_TRUE(New<VersionDownloadController>()->WaitForUser()) << "it is modal";
  EXPECT_FALSE(ui->InitializedExternal);

  Tap(notice->updateBtn);
  EXPECT_FALSE(New<VersionDownloadController>()->WaitForUser());
  EXPECT_TRUE(screen->ProgressBar->ActiveSelf());
  EXPECT_TRUE(ui->InitializedExternal);
}

TEST_F(UpdateScreens, TwoClicksInOneFrameStartOneUpdate) {
  Show(UpdateType::FullMode);
  const LogCapture log;
  // Called directly rather than through `Tap`, so that no frame passes between the two clicks and
  // the notice has no time to close.
  notice->updateBtn->Clicked();
  notice->updateBtn->Clicked();
  EXPECT_EQ(log.Count("CheckUpdate Resource"), 1);
}

TEST_F(UpdateScreens, TextsFallBackToEnglishAndThenToNothing) {
  Speak("ZH");
  Show(UpdateType::IncMode);
  EXPECT_EQ(notice->contentLbl->GetText(), "The harvest festival");
  EXPECT_EQ(notice->contentTxt->GetText(), "新的骰子和牌桌[2M]在等你。");
  EXPECT_EQ(notice->confirmLbl->GetText(), "立即更新");
  DrawFrame();

  // Three kinds of unusable value: a title in neither the current language nor English, a message
  // that is no object, and a null link. They give empty texts and a hidden button.
  Describe(R"({"verTitle": {"FR": "La fête"}, "verMessage": 7, "fansUrl": null})");
  Show(UpdateType::IncMode);
  EXPECT_EQ(notice->contentLbl->GetText() + notice->contentTxt->GetText(), "");
  EXPECT_FALSE(notice->fangBtn->GetSceneObject()->ActiveSelf());
}

TEST_F(UpdateScreens, AStoreUpdateOpensItsPageAndStays) {
  Show(UpdateType::StoreMode);
  // A store update has no package size, so the placeholder goes together with its brackets and
  // leaves two spaces.
  EXPECT_EQ(notice->contentTxt->GetText(), "New dice and a new table  await you.");
  Tap(notice->updateBtn);
  EXPECT_THAT(opened, ElementsAre("https://store.example"));
  EXPECT_TRUE(notice);

  UIOverlay::Instance()->SimpleTips();  // as the start-up does, so that its template is there
  ui.Settle();
  // Without a store link the button shows a tip instead. `opened` still holds the one address from
  // before, hence the count of 1 below.
  Describe("{}");
  Show(UpdateType::StoreMode);
  Tap(notice->updateBtn);
  EXPECT_EQ(UIOverlay::Instance()->SimpleTips()->GetComponentInChildren<Text>()->GetText(),
            "<b>You have the latest version.</b>");
  EXPECT_EQ(opened.size(), 1);
  EXPECT_FALSE(ui->InitializedExternal);
}

TEST_F(UpdateScreens, WithoutAnUpdateTheScreenFinishesTheCheck) {
  Show(UpdateType::SkipMode);
  EXPECT_FALSE(notice);
  EXPECT_TRUE(ui->InitializedExternal);
}

// The notice is a dialog of its own and survives the change of stage. Its button then only closes
// it: with the screen gone, no update is started.
TEST_F(UpdateScreens, TheNoticeMayOutliveTheScreen) {
  Show(UpdateType::FullMode);
  ui.ShowStage("After");
  ASSERT_FALSE(screen);
  Tap(notice->updateBtn);
  EXPECT_EQ(ui.SystemStack().getPopCount(), 0);
  EXPECT_FALSE(ui->InitializedExternal);
}

TEST_F(UpdateScreens, ProgressFollowsTheModel) {
  Show(UpdateType::FullMode);
  Tap(notice->updateBtn);
  model->SetState(UPDATE_STATE::DOWNLAOD);
  model->SetTotalFileCount(50 * kMiB);
  // Despite their names, the counts are bytes here: 0.456 of 50 MiB is 22.8 MiB, shown as 22M and
  // 45%, both cut off rather than rounded. The speed counts in units of 1/1024 M, and its 1.5
  // appears as 2.0.
  model->SetSuccFileCount(static_cast<int32_t>(0.456 * 50 * kMiB));
  model->SetNetWorkSpeed(1536);
  RunFrames(45, 0.04);
  EXPECT_EQ(screen->lbPercent->GetText(), "45%(2.0M/s)");
  EXPECT_EQ(screen->lbTips->GetText(), "Downloading (22M/50M)");
  EXPECT_NEAR(screen->ProgressBar->GetComponent<Slider>()->GetValue(), 0.456f, 0.001f);
  const Picture picture = DrawFrame();
  // The end of the filled part must lie between these two points.
  EXPECT_TRUE(Shows(picture, 630, 185, kTeal));
  EXPECT_FALSE(Shows(picture, 655, 185, kTeal));

  const auto light = screen->l_bar3->GetTransform();
  const float before = light->LocalPosition().x;
  RunFrames(30, 0.04);
  EXPECT_NEAR(light->LocalPosition().x - before, 80.0f, 0.01f) << "thirty refreshes";
  // One refresh after being put at 535, the light is back at exactly 0 instead of a step further
  // on.
  light->SetLocalPosition({535, 0, 0});
  model->SetState(UPDATE_STATE::UNZIP);
  RunFrames(1, 0.04);
  EXPECT_EQ(light->LocalPosition().x, 0.0f);
  EXPECT_EQ(screen->lbPercent->GetText(), "");
  EXPECT_EQ(screen->lbTips->GetText(), "Unpacking");

  // The fixture still holds the old model in its UNZIP state, so an empty text shows that the
  // screen asks for the current instance at each refresh.
  VersionUpdateModel::ClearInstance();
  RunFrames(1, 0.04);
  EXPECT_EQ(screen->lbTips->GetText(), "");
}

TEST_F(UpdateScreens, EachLanguageNamesTheStatesThatHaveAKey) {
  for (const char* language : {"EN", "ZH"}) {
    Speak(language);
    // The range goes past both ends of the named states, 1 and 5 to 8. Others must give an empty
    // text, and a name absent in just one language is noticed.
    for (int32_t state = -1; state <= 10; ++state) {
      EXPECT_EQ(!ProgressMode::GetStateName(state).empty(), state == 1 || (state >= 5 && state <= 8)) << state;
    }
  }
}

}  // namespace
}  // namespace RQFrame
