/*
 * Follows a UI panel from its address through loading, its overridable steps and showing, to
 * closing. TestUI serves a small bundle from memory and supplies the stage, and Settle lets
 * pending work finish. SlowPanel and the callbacks in LoadSlowPanel write to one shared record,
 * steps, whose order most of the panel tests check. Other tests cover the script from a separate
 * module, reference counts, waiting for assets and the order of panels under their root.
 */
#include <gmock/gmock.h>

#include "base/io/Files.h"
#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "engine/content/TextData.h"
#include "platform/modules/ModuleRuntime.h"
#include "platform/modules/SignedImage.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/systems/TestUI.h"
#include "ui/adapters/SafeAreaRootAdapter.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The template is inactive, so its content appears only once a panel switches it on. Sparks
// carries the tag by which panels find effects to hold back.
const Files kContent = {{"bundles/shop.quab/Shop.template.json", R"({
  "anchor": "fill", "active": false,
  "children": {"Title": {"Text": {"Text": "Wares"}}, "Sparks": {"tag": "PopEffectHide"}}
})"},
                        {"bundles/shop.quab/Prices.txt", "10"}};
const PanelDescriptor kShop("shop.quab", "Shop");

// A test that checks the record of several loads clears it in between, since the expectations
// compare the whole list.
std::vector<std::string> steps;

/// Loads the game's module that carries the shop's script.
const Module& LoadShopModule() {
  const std::string key = SignedImage::MakePrivateKey();
  // The image is signed with a key made on the spot, so the runtime has to be given its public
  // half before the load.
  ModuleRuntime::TrustKey(SignedImage::PublicKeyOf(key));
  return ModuleRuntime::Load("Game", SignedImage::Sign(ReadFile(BuildFolder() / "lib" / "ui_shop_module.so"), key));
}

/// Its second step takes three frames.
class SlowPanel : public UIPanel {
 protected:
  Steps OnLoadRes() override { return Note("res", 0); }
  Steps OnLoaded() override { return Note("loaded", 3); }
  Steps OnInitialize() override { return Note("initialize", 0); }
  Steps OnLoadedShow() override {
    steps.push_back("show");
    // Yields the base step so that its work still runs as part of this one.
    co_yield UIPanel::OnLoadedShow();
  }

 private:
  // The text is taken by value: a coroutine keeps its parameters in its own frame, so the string
  // lasts through the yields.
  static Steps Note(std::string step, int frames) {
    steps.push_back(step);
    for (; frames > 0; --frames) co_yield nullptr;
  }
};

RQ_CLASS(SlowPanel, UIPanel);

Handle<SlowPanel> LoadSlowPanel(const PanelManager::Descriptor& descriptor, Handle<SceneObject> object = nullptr) {
  return PanelManager::ShowPanel<SlowPanel>(
      descriptor, object ? object : SceneObject::CreateRect("Panel"),
      [](Handle<UIPanel> panel, Handle<SceneObject> content) {
        // Records the state at the moment of the callback: whether the panel counts as loaded, and
        // whether it has any content.
        steps.push_back(Format("notify {0} {1}", panel->UILoaded, static_cast<bool>(content)));
      },
      [] { steps.push_back("error"); });
}

// The panel's content must exist already, because it is used unchecked.
Handle<SceneObject> SparksOf(Handle<UIPanel> panel) {
  return At<Transform>(panel->PanelObject(), "Sparks")->GetSceneObject();
}

TEST(PanelDescriptor, ReadsAnAddressAndLowersOnlyItsPath) {
  // Parts after the third are ignored, and a missing script name is nullopt.
  const auto full = PanelDescriptor::Parse("Prefab/Login.quab|Startup|RQFrame.StartupBehaviour|more");
  EXPECT_EQ(full.Path, "prefab/login.quab");
  EXPECT_EQ(full.Name, "Startup");
  EXPECT_EQ(full.BehaviourName, "RQFrame.StartupBehaviour");
  EXPECT_EQ(PanelDescriptor::Parse("a|b").BehaviourName, std::nullopt);
  EXPECT_EQ(PanelDescriptor::Parse("a").Name, "");
}

TEST(UIPanel, AStageShowsItWithTheScriptOfALaterModuleAndClosingGivesBackItsHandles) {
  const TestUI ui(kContent);
  const Type& script = *LoadShopModule().Find("ShopBehaviour");
  const auto panel = ui.Stage().As<RQStage>()->AddPanel("Shop.quab|Shop|");
  const auto prices = panel->LoadAssetToPanel<TextData>("shop.quab", "Prices", nullptr);
  // Loading needs frames, so right after the call the panel has no content.
  EXPECT_FALSE(panel->PanelObject());
  ui.Settle();

  EXPECT_EQ(panel->Name(), "[UIPanel] Shop");
  EXPECT_EQ(panel->GetTransform()->Parent(), ui.Stage()->UIList);
  EXPECT_TRUE(panel->PanelObject()->ActiveInHierarchy());
  EXPECT_TRUE(panel->PanelObject()->GetComponent<SafeAreaRootAdapter>());
  EXPECT_TRUE(Near(panel->PanelObject()->GetRectTransform()->GetRect().Size(), {1334, 750}));
  // Comparing addresses shows that it is the very type the module registered, not just one of the
  // same name.
  EXPECT_EQ(&panel->AddedBehaviour->GetClass(), &script);
  // The script copies the title in OnInit, so "Wares" proves that its field was bound before that;
  // otherwise it would read "unbound".
  EXPECT_EQ(script.FindMember("TitleAtInit")->Get(panel->AddedBehaviour).As<std::string>(), "Wares");

  auto* assets = Services::GetAssetService();
  const auto original = assets->GetLoadedAsset("shop.quab", "Shop");
  // Drops the cache's own references, so the count of 1 that remains belongs to the panel.
  assets->ClearCacheAssets();
  EXPECT_EQ(original->RefCount, 1);
  EXPECT_EQ(prices->RefCount, 1);
  panel->Close();
  RunFrames();
  EXPECT_FALSE(panel);
  EXPECT_EQ(original->RefCount, 0);
  EXPECT_EQ(prices->RefCount, 0);
}

TEST(UIPanel, RunsItsStepsInOrderAndKeepsEffectsOffUntilItIsShown) {
  const TestUI ui(kContent);
  const auto panel = LoadSlowPanel(kShop);
  ASSERT_TRUE(RunUntil([&] { return !steps.empty(); }));
  // The first step already finds the content in place, but the panel counts as loaded only after
  // its steps, as the notify entry shows.
  EXPECT_FALSE(panel->UILoaded);
  EXPECT_FALSE(SparksOf(panel)->ActiveSelf());
  ui.Settle();
  EXPECT_THAT(steps, ElementsAre("res", "loaded", "initialize", "notify True True", "show"));
  EXPECT_TRUE(SparksOf(panel)->ActiveInHierarchy());
  EXPECT_FALSE(panel->AddedBehaviour);
}

TEST(UIPanel, AFailedLoadStillRunsEveryStep) {
  const TestUI ui(kContent);
  // One descriptor is empty and the other names an asset the bundle lacks. Both report the error
  // first and then run the same steps without content.
  for (const PanelManager::Descriptor& descriptor : {PanelManager::Descriptor(), {{"shop.quab", "Missing"}}}) {
    steps.clear();
    LoadSlowPanel(descriptor);
    ui.Settle();
    EXPECT_THAT(steps, ElementsAre("error", "res", "loaded", "initialize", "notify True False", "show"));
  }
}

TEST(UIPanel, WithoutAnAssetServiceTheLoadFails) {
  const LogCapture log;
  LoadSlowPanel(kShop);
  // No frame has run since the call, so the error is reported from within it.
  EXPECT_EQ(steps.front(), "error");
  EXPECT_TRUE(log.Contains("[UIPanel] AssetService not Registry "));
}

TEST(UIPanel, HiddenBeforeOrDuringItsStepsItLoadsStaysHiddenAndLosesNoEffects) {
  const TestUI ui(kContent);
  for (const bool during_steps : {false, true}) {
    steps.clear();
    const auto panel = LoadSlowPanel(kShop);
    // In the first round the condition holds at once, so the panel is hidden before any step; in
    // the second it is hidden after the first.
    ASSERT_TRUE(RunUntil([&] { return !during_steps || !steps.empty(); }));
    panel->Hide();
    ui.Settle();
    // There is no "show" entry, because the hidden panel skips that step.
    EXPECT_THAT(steps, ElementsAre("res", "loaded", "initialize", "notify True True"));
    EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf());
    panel->Show();
    EXPECT_TRUE(SparksOf(panel)->ActiveInHierarchy());
  }
}

TEST(UIPanel, ShowingReactivatesTaggedObjectsOutsideThePanelToo) {
  const TestUI ui(kContent);
  const auto panel = LoadSlowPanel(kShop);
  ui.Settle();
  const auto outside = InstantiateJson(R"({"tag": "PopEffectHide"})");
  panel->Hide();
  // Hiding leaves tagged objects outside the panel alone, whereas showing switches on tagged
  // objects wherever they are.
  EXPECT_TRUE(outside->ActiveSelf());
  outside->SetActive(false);
  panel->Show();
  EXPECT_TRUE(outside->ActiveSelf());
}

TEST(UIPanel, BelowAnInactiveObjectItLoadsOnTheSystemManagerUntilItIsDestroyed) {
  const TestUI ui(kContent);
  const auto parent = InstantiateJson(R"({"active": false})");
  const auto panel = LoadSlowPanel(kShop, SceneObject::CreateRect("Panel", parent->GetTransform()));
  ui.Settle();
  EXPECT_TRUE(panel->UILoaded);

  steps.clear();
  LoadSlowPanel(kShop, SceneObject::CreateRect("Doomed", parent->GetTransform()));
  // The first step takes no frames, so "loaded" is recorded along with it. The parent is then
  // destroyed during the three frames of the second step, and nothing later runs.
  ASSERT_TRUE(RunUntil([&] { return !steps.empty(); }));
  DestroyNow(parent);
  ui.Settle();
  EXPECT_THAT(steps, ElementsAre("res", "loaded"));
}

TEST(UIPanel, ACancelledLoadNeverEnds) {
  const TestUI ui(kContent);
  const auto panel = LoadSlowPanel(kShop);
  panel->CancelLoad = true;
  ui.Settle();
  EXPECT_FALSE(panel->PanelObject());
  // Cancelling is silent: not even the error callback is called.
  EXPECT_THAT(steps, IsEmpty());
}

TEST(UIPanel, WaitsForTheListedAssetsButNoLongerThanAsked) {
  const TestUI ui(kContent);
  const auto panel = Spawn<UIPanel>();
  const auto prices = panel->LoadAssetToPanel<TextData>("shop.quab", "Prices", nullptr);
  panel->addToLoadingWaitList(prices);
  // A null entry is accepted and does not hold up the wait.
  panel->addToLoadingWaitList(nullptr);
  // A limit of 0 means no limit.
  ASSERT_TRUE(RunToEnd(panel->WaitForLoadingOver(0)));
  EXPECT_TRUE(prices->IsLoaded());

  // This asset never finishes loading, so only the limit of 2 seconds can end the wait.
  panel->addToLoadingWaitList(New<LoadedAsset>());
  const auto limited = Start(panel->WaitForLoadingOver(2));
  EXPECT_TRUE(Start(panel->WaitForLoadingOver(0))->IsDone());  // the first wait has taken the list
  panel->addToLoadingWaitList(New<LoadedAsset>());
  const auto endless = Start(panel->WaitForLoadingOver(0));
  // 1.9 seconds fall just short of the limit, and the further 0.2 pass it.
  RunSeconds(1.9);
  EXPECT_FALSE(limited->IsDone());
  RunSeconds(0.2);
  EXPECT_TRUE(limited->IsDone());
  EXPECT_FALSE(endless->IsDone());
}

TEST(PanelManager, KeepsOneScreenPanelBeneathTheOthers) {
  const TestUI ui(kContent);
  PanelManager& panels = *ui.Stage()->PanelMgr;
  const auto extra = panels.AddPanel<SlowPanel>(std::nullopt);
  const auto first = panels.ShowScreenPanel<UIPanel>(kShop);
  const auto second = panels.ShowScreenPanel<UIPanel>(kShop);
  ui.Settle();
  // The second screen panel replaces the first even though the first had not finished loading.
  EXPECT_FALSE(first);
  EXPECT_EQ(extra->Name(), "SlowPanel");
  // Siblings are drawn in order, so the screen panel stands first, beneath extra, although it was
  // added later.
  EXPECT_THAT(panels.UIRoot->Children(), ElementsAre(second->GetTransform(), extra->GetTransform()));

  panels.ClearAllPanel();
  RunFrames();
  EXPECT_EQ(panels.UIRoot->ChildCount(), 0);
  // After clearing, the manager must not cling to the destroyed screen panel when a new one is
  // asked for.
  EXPECT_TRUE(panels.ShowScreenPanel<UIPanel>(kShop));
}

}  // namespace
}  // namespace RQFrame
