/*
 * Checks the life of pop-ups from show to disposal, and the stack that orders, hides and restores
 * them. Showing puts a pop-up on its stack at once, while its template loads over later frames;
 * Settle waits for that. Pop-ups and stack write their callbacks into one static log, so the tests
 * compare exact orders of events. Further tests cover masks, presses outside, commands and labels
 * bound by name, and animated pop-ups, whose disposal may wait for a closing clip.
 */
#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "engine/animation/Animation.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "foundation/binding/ObjectRegistor.h"
#include "foundation/config/RQFrameConfig.h"
#include "support/LogCapture.h"
#include "support/media/Pixels.h"
#include "support/systems/TestUI.h"
#include "ui/binding/ObservableObject.h"
#include "ui/binding/RQCommandBridge.h"
#include "ui/popups/AlphaBackGroundUtil.h"
#include "ui/popups/AnimatedPopLayout.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The names in these templates must match the registrations below: "earn" the command,
// "PopupPurse" the class and "Gold" the property. Box is 400 by 200; Lively brings an Animation of
// its own.
const Files kContent = {{"bundles/box.quab/Box.template.json", R"({
  "size": [400, 200], "Image": {"Color": "#ff0000"}, "SafeAreaRootAdapter": {"fullScreenAdapterType": "NotAdapter"},
  "RQCommandBridge": {},
  "children": {
    "Earn": {"at": [-140, 0], "Image": {}, "RQClickEvtBinder": {"cmdMemberName": "earn"}},
    "Gold": {
      "at": [140, 0], "Text": {},
      "RQTextBinder": {"ModelType": "PopupPurse", "LabelBinding": {"MemberName": "Gold"}, "FormatString": "{0:N0} gold"}
    }
  }
})"},
                        {"bundles/box.quab/Lively.template.json", R"({"Animation": {}})"}};
// The middle of the stage, within Box, which spans 467 to 867 across. The other point falls on the
// mask beside it.
constexpr Vector2 kInside{667, 375};
constexpr Vector2 kOutside{50, 50};

class PopupPurse : public ObservableObject {
 public:
  int Gold() const { return gold_; }
  // Goes through Set rather than a plain assignment, so that a bound label follows the change.
  void SetGold(int gold) { Set(gold_, gold); }

 private:
  int gold_ = 0;
};

class MinePopup : public PopLayout {
 public:
  MinePopup() : PopLayout("box.quab", "Box", "", true, false) {}
  void Earn() { Purse->SetGold(Purse->Gold() + 1200); }

  std::shared_ptr<PopupPurse> Purse = New<PopupPurse>();
};

// A panel that overrides the loading and so needs no address. The flag starts as true, so only a
// real call without a path can make it false.
class SelfMadePanel : public UIPanel {
 public:
  void LoadPanel(OptionalText path, OptionalText, OptionalText) override { WasGivenPath = path.has_value(); }
  bool WasGivenPath = true;
};

RQ_CLASS(PopupPurse, ObservableObject).With(ObjectRegistAttribute()).Property("Gold", &PopupPurse::Gold);
RQ_CLASS(MinePopup, PopLayout).Method("Earn", &MinePopup::Earn).With(CmdAttribute("earn"));
RQ_CLASS(SelfMadePanel, UIPanel);

class Popups : public testing::Test {
 protected:
  /// A stage pop-up that notes its callbacks under `name`.
  std::shared_ptr<PopLayout> Make(const std::string& name, int priority = 0, const std::string& asset = "Box") {
    const auto popup = New<PopLayout>("box.quab", asset, name, true, false);
    popup->priority = priority;
    popup->OnShowCB = Note(name + " show");
    popup->OnHideCB = Note(name + " hide");
    popup->DisposeCallback = Note(name + " dispose");
    return popup;
  }

  // Shows the pop-up and waits for its content, so the caller gets it loaded or, on an error,
  // possibly disposed.
  std::shared_ptr<PopLayout> Open(std::shared_ptr<PopLayout> popup) {
    popup->show();
    ui_.Settle();
    return popup;
  }

  std::shared_ptr<AnimatedPopLayout> MakeAnimated(bool is_system, const std::string& asset = "Box") {
    const auto popup = New<AnimatedPopLayout>();
    popup->init("box.quab", asset, "", true, is_system);
    return popup;
  }

  // Logs the stack's own callbacks too. Tests call it after opening what they need, so that the
  // log starts with the step under test.
  void NoteStack() {
    const auto note = [](const std::string& what) {
      return [what](const std::shared_ptr<PopLayout>& popup) { events_.push_back(what + " " + popup->Name); };
    };
    stack_.PopToTopCallBack = note("top");
    stack_.NotifyAddPopLayout = note("add");
    stack_.NotifyRemovePopLayout = note("remove");
    stack_.PopEmptyCallBack = Note("empty");
  }

  static Action Note(std::string event) {
    return [event] { events_.push_back(event); };
  }
  static std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }
  // The template is empty until loading has finished, so a pop-up still loading counts as not
  // visible.
  static bool IsVisible(const std::shared_ptr<PopLayout>& popup) {
    return popup->template_SceneObject && popup->template_SceneObject->ActiveInHierarchy();
  }

  static inline std::vector<std::string> events_;  // pop-ups that are left open outlive the test
  TestUI ui_{kContent};
  // Refers into ui_ and so must be declared after it.
  PopManager& stack_ = ui_.StageStack();
};

TEST_F(Popups, OneEntersTheStackAtOnceAndAppearsOverItsMaskWhenLoaded) {
  // A white ground under the pop-ups, against which the mask can be seen.
  InstantiateJson(R"({"anchor": "fill", "Image": {}})", ui_.Stage()->UIList);
  const LogCapture log;
  auto popup = Make("");
  popup->AddNotifyLoadedCB(Note("first"));
  popup->AddNotifyLoadedCB(Note("second"));
  popup->show();
  EXPECT_TRUE(stack_.IsTopPopLayout(popup));
  EXPECT_EQ(popup->layout_SceneObject->Name(), "[UIPanel] ");
  EXPECT_TRUE(Shows(DrawFrame(), 50, 50, Color::White()));

  ui_.Settle();
  // Loading is over, so this callback runs at once and comes last in the log.
  popup->AddNotifyLoadedCB(Note("late"));
  EXPECT_THAT(TakeEvents(), ElementsAre("first", "second", " show", "late"));
  const Picture picture = DrawFrame();
  // White turns into 0.4 grey, so the mask lets 40 percent through. Before loading the same pixel
  // was plain white.
  EXPECT_TRUE(Shows(picture, 50, 50, {0.4f, 0.4f, 0.4f}));
  EXPECT_TRUE(Shows(picture, 667, 375, Color::Red()));

  const auto script = popup->AddScript<PopLayoutBehaviour>();
  EXPECT_EQ(script->GetPopLayout(), popup);
  // Disposing the script disposes its pop-up, as the second log line below confirms.
  script->Dispose();
  EXPECT_EQ(script->GetPopLayout(), nullptr);
  const std::string names = Format("：Box  resBundle：box.quab  resName：Box ID: {0}", popup->Id());
  EXPECT_TRUE(log.Contains("-[UI]显示对话框" + names));
  EXPECT_TRUE(log.Contains("-[UI]销毁对话框" + names));

  // Gives up the test's only strong reference. If anything still held the disposed pop-up, the
  // weak pointer would not expire.
  const std::weak_ptr<PopLayout> dropped = std::exchange(popup, nullptr);
  RunFrames();
  EXPECT_FALSE(script);
  EXPECT_TRUE(dropped.expired());
}

TEST_F(Popups, DisposingReleasesAndCallsBackOnceEvenFromInsideTheCallback) {
  const auto popup = Open(Make("a"));
  const auto held = New<RQObject>();
  ExtendReleaseList::addToReleaseListAndRetain(popup.get(), held);
  popup->DisposeCallback = [&] {
    events_.push_back("dispose");
    popup->Dispose();
  };
  NoteStack();
  TakeEvents();
  popup->Dispose();
  // The Dispose inside the callback adds just the second "remove a". A repeated call tells the
  // stack again but does not hide, release or call back again.
  EXPECT_THAT(TakeEvents(), ElementsAre("a hide", "empty", "remove a", "dispose", "remove a"));
  popup->Dispose();
  EXPECT_THAT(TakeEvents(), ElementsAre("remove a"));
  EXPECT_EQ(held->RefCount, 0);
}

TEST_F(Popups, OneDisposedWhileItLoadsNeverGetsContent) {
  const auto popup = Make("a");
  popup->show();
  popup->Dispose();
  // Lets the pending load finish; it must neither add content nor log "a show".
  ui_.Settle();
  EXPECT_THAT(TakeEvents(), ElementsAre("a hide", "a dispose"));
  EXPECT_TRUE(popup->template_SceneObject.IsNull());
  EXPECT_FALSE(popup->layout_SceneObject);
}

TEST_F(Popups, AMissingTemplateOrAThrowingCallbackDisposesUnlessThatIsSwitchedOff) {
  for (const bool disposes : {true, false}) {
    const auto missing = Make("missing", 0, "Nothing");
    const auto throwing = Make("throwing");
    throwing->AddNotifyLoadedCB([] { throw Error("no"); });
    // The callback before this one throws, so this one must not be reached.
    throwing->AddNotifyLoadedCB([] { ADD_FAILURE(); });
    for (const auto& popup : {missing, throwing}) {
      popup->DisposeWhenLoadedError = disposes;
      Open(popup);
      EXPECT_EQ(popup->IsDisposed(), disposes);
      EXPECT_EQ(stack_.HasPopPanel(popup), !disposes);
      // With the switch off, a failed pop-up still counts as initialised, and no CanvasGroup may
      // be left on its layout.
      EXPECT_TRUE(disposes || (popup->IsInited && !popup->layout_SceneObject->GetComponent<CanvasGroup>()));
    }
  }
}

TEST_F(Popups, AClassWithoutAnAddressMustBuildItsOwnContentOrLeavesNothingBehind) {
  const int children = stack_.PopRoot->ChildCount();
  // A plain UIPanel has nothing to load without an address, so the pop-up is already disposed when
  // show returns. The child count then shows that no empty node stays behind.
  EXPECT_TRUE(PopLayout::show<UIPanel>(true, false)->IsDisposed());
  RunFrames();
  EXPECT_EQ(stack_.getPopCount(), 0);
  EXPECT_EQ(stack_.PopRoot->ChildCount(), children);

  const auto popup = ui_->ShowDialog<SelfMadePanel>(true);
  EXPECT_TRUE(ui_.SystemStack().IsTopPopLayout(popup));
  EXPECT_FALSE(popup->uiPanel.As<SelfMadePanel>()->WasGivenPath);
}

// Does without the fixture, because that one starts with a stage.
TEST(PopupsWithoutStage, AStagePopupIsDroppedSilently) {
  const TestUI ui(kContent, TestUI::Start::WithoutStage);
  const LogCapture log;
  const auto popup = New<PopLayout>("box.quab", "Box", "", true, false);
  popup->show();
  EXPECT_TRUE(popup->layout_SceneObject.IsNull());
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(Popups, TheyAreListedAndDrawnByPriorityThenByAge) {
  NoteStack();
  for (const bool has_blur_object : {true, false}) {
    // The second round repeats everything without the blur object, on which the order must not
    // depend.
    if (!has_blur_object) DestroyNow(stack_._blurBG);
    const auto first = Make("a");
    const auto high = Make("b", 5);
    const auto third = Make("a");
    const auto lowest = Make("d", -1);
    third->Depth = 0.25f;
    TakeEvents();
    // The second show of the first pop-up neither moves it nor logs anything.
    for (const auto& popup : {first, high, third, lowest, first}) popup->show();
    // "top" is logged only for a newcomer that lands on top. The second "a" and "d" go in below
    // "b", whose priority is 5.
    EXPECT_THAT(TakeEvents(), ElementsAre("top a", "add a", "top b", "add b", "add a", "add d"));
    // From bottom to top: priority -1, the older 0, the newer 0, then 5.
    ASSERT_THAT(stack_.popPanelList, ElementsAre(lowest, first, third, high));
    EXPECT_EQ(stack_.FindFirstPopLayoutByName("a"), first);
    EXPECT_EQ(stack_.GetPopLayoutByType(ClassOf<RQObject>()), nullptr);

    const auto node = [](const auto& popup) { return popup->layout_SceneObject->GetTransform(); };
    EXPECT_TRUE(
        std::ranges::is_sorted(stack_.popPanelList, {}, [&](auto& popup) { return node(popup)->SiblingIndex(); }));
    // Depth is the gap in z between a pop-up and the next one above it.
    EXPECT_NEAR(node(third)->Position().z - node(high)->Position().z, 0.25f, 1e-3f);
    stack_.RemoveAllDialog();
  }
}

TEST_F(Popups, ANewOneHidesThoseBelowAndOnlyTheTopComesBack) {
  const auto a = Open(Make("a"));
  const auto stays = Make("stays");
  stays->HideWhenNewDialog = false;
  Open(stays);
  const auto b = Open(Make("b"));
  const auto c = Make("c");
  c->show();
  // The one below stays until the new one has loaded, so the screen is not empty meanwhile.
  EXPECT_TRUE(IsVisible(b));
  TakeEvents();
  ui_.Settle();
  EXPECT_THAT(TakeEvents(), ElementsAre("c show", "b hide"));
  EXPECT_TRUE(!IsVisible(a) && IsVisible(stays) && !IsVisible(b));

  NoteStack();
  c->Dispose();
  EXPECT_THAT(TakeEvents(), ElementsAre("c hide", "b show", "top b", "remove c", "c dispose"));
  // Removing one from the middle also reports the top again, although "b" was visible all along.
  stays->Dispose();
  EXPECT_THAT(TakeEvents(), ElementsAre("stays hide", "b show", "top b", "remove stays", "stays dispose"));
  EXPECT_FALSE(IsVisible(a));
  b->Dispose();
  EXPECT_TRUE(IsVisible(a));
}

TEST_F(Popups, HideOtherDialogOverrulesThoseBelowFiveFramesLate) {
  const auto below = Make("below");
  below->HideWhenNewDialog = false;
  Open(below);
  const auto top = Make("top");
  top->HideOtherDialog = true;
  top->show();
  ASSERT_TRUE(RunUntil([&] { return top->IsInited; }));
  // After loading, three frames leave the lower one visible and the fourth hides it, in spite of
  // its own setting.
  RunFrames(3);
  EXPECT_TRUE(IsVisible(below));
  RunFrames();
  EXPECT_FALSE(IsVisible(below));
}

TEST_F(Popups, AHideCallbackMayCloseTheOneThatCoversIt) {
  const auto below = Open(Make("below"));
  const auto top = Make("top");
  // Bound weakly, so the callback does not keep the upper pop-up alive. It runs while that one is
  // hiding this one, which must come back afterwards.
  below->OnHideCB = BindWeak(top, &PopLayout::Dispose);
  Open(top);
  EXPECT_THAT(stack_.popPanelList, ElementsAre(below));
  EXPECT_TRUE(IsVisible(below));
}

TEST_F(Popups, APressOutsideClosesOnlyATopThatIsNotModal) {
  const auto modal = Open(Make("modal"));
  const auto casual = Make("casual");
  casual->mode = false;
  Open(casual);
  Tap(kInside);
  // A plain EventData is not a pointer event, so it closes nothing.
  stack_.TouchOutOfBounds(EventData());
  EXPECT_FALSE(casual->IsDisposed());
  // The press alone closes it, before the release. The later tap meets the modal one, which stays.
  PressAt(kOutside);
  EXPECT_TRUE(casual->IsDisposed());
  Release();
  Tap(kOutside);
  EXPECT_TRUE(IsVisible(modal));
}

TEST_F(Popups, WithTheNewMaskMethodOnlyTheTopMaskShows) {
  struct Config : RQFrameConfig {
    bool IsNewAlphaBGMethod() const override { return true; }
    Color AlphaBgColor() const override { return Color::Blue(); }
  };
  // Must be set before the pop-ups open, as their masks take the colour from it.
  RQFrameConfig::SetInstance(New<Config>());
  const auto below = Open(Make("below"));
  const auto top = Make("top");
  top->AlphaMask = 0;
  Open(top);
  const auto mask = AlphaBackGroundUtil::GetAlphaBG(*below);
  EXPECT_EQ(mask->GetColor(), Color::Blue());
  EXPECT_EQ(AlphaBackGroundUtil::GetAlphaBG(*top)->GetColor().a, 0);
  EXPECT_FALSE(mask->Enabled());
  top->Dispose();
  EXPECT_TRUE(mask->Enabled());
}

TEST_F(Popups, RemovingAllGoesOnPastAThrowerAndAClosingAnimation) {
  const auto bottom = Open(Make("bottom"));
  const auto thrower = Open(Make("thrower"));
  thrower->DisposeCallback = [] { throw Error("no"); };
  const auto animated = Open(MakeAnimated(false));
  stack_.RemoveAllDialog();
  EXPECT_TRUE(bottom->IsDisposed() && thrower->IsDisposed());
  // Only the animated one is left, since it is still playing its closing clip.
  EXPECT_THAT(stack_.popPanelList, ElementsAre(animated));
}

TEST_F(Popups, AClickRunsACommandWhoseModelShowsInALabelUntilThePopupHasGone) {
  auto popup = New<MinePopup>();
  const auto purse = popup->Purse;
  Open(popup);
  // The click runs "earn", which adds 1200 to the purse, and the label follows. Executing the
  // command by name makes it 2400.
  Tap(Part(*popup, "Earn"));
  EXPECT_EQ(TextOfPart(*popup, "Gold"), "1,200 gold");
  popup->GetScript<RQCommandBridge>()->Execute("earn");
  EXPECT_EQ(TextOfPart(*popup, "Gold"), "2,400 gold");

  std::exchange(popup, nullptr)->Dispose();
  RunFrames();
  const EngineLogCapture log;
  // The purse outlives the pop-up. A binder still subscribed would touch a destroyed label here
  // and leave a message in the log.
  purse->SetGold(1);
  EXPECT_EQ(purse.use_count(), 1);
  EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(Popups, AnAnimatedOneGrowsAndThenStaysInItsStackWhileItShrinks) {
  for (const bool is_system : {false, true}) {
    const auto popup = Open(MakeAnimated(is_system));
    const auto content = popup->template_SceneObject->GetTransform();
    EXPECT_TRUE(popup->GetScript<Animation>()->IsPlayingClip("popAnim"));
    EXPECT_LT(content->LocalScale().x, 0.9f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(content->LocalScale().x, 1);

    popup->Dispose();
    EXPECT_TRUE(popup->GetScript<Animation>()->IsPlayingClip("closeAnim"));
    // Dispose only starts the clip. After ten frames the content has nearly shrunk away but is not
    // disposed; the eleventh ends it.
    RunFrames(10);
    EXPECT_LT(content->LocalScale().x, 0.1f);
    EXPECT_FALSE(popup->IsDisposed());
    RunFrames();
    EXPECT_TRUE(popup->IsDisposed());
  }
}

TEST_F(Popups, AnAnimatedOneGoesAtOnceWhereItsClipCannotPlay) {
  const auto covered = Open(MakeAnimated(false));
  const auto own_animation = Open(MakeAnimated(false, "Lively"));
  const auto disposes_at_once = [](const auto& popup) { return popup->Dispose(), popup->IsDisposed(); };
  // Must go before the one above it, for without that one it would be the visible top and could
  // play its clip.
  EXPECT_TRUE(disposes_at_once(covered));
  EXPECT_TRUE(disposes_at_once(own_animation));

  const auto waiting = MakeAnimated(false);
  waiting->IsWaiting = true;
  Open(waiting);
  EXPECT_FALSE(waiting->GetScript<Animation>()->IsPlaying());
  ui_.Stage()->SetEnabled(false);
  EXPECT_TRUE(disposes_at_once(waiting));
}

TEST_F(Popups, AClosingAnimationDoesNotOutliveItsStage) {
  const auto popup = Open(MakeAnimated(false));
  popup->Dispose();
  // The clip is still running when the stage changes, so disposal has to be completed without it.
  ui_.ShowStage("Next");
  EXPECT_TRUE(popup->IsDisposed());
  EXPECT_FALSE(popup->layout_SceneObject);
}

}  // namespace
}  // namespace RQFrame
