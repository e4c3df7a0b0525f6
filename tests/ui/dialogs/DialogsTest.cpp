/*
 * Checks the helpers that open stock dialogs, popups with a script and the waiting indicator. A
 * call puts a popup on the system's or the stage's stack, Settle lets its template load, and the
 * test then reads its parts and taps its buttons. Calls from a worker thread are carried out later
 * on the main thread, so their effects are looked for only after frames have run. The waiting
 * tests share static state, which counts requests and not indicators.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/reflection/Register.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextMesh.h"
#include "support/LogCapture.h"
#include "support/systems/TestUI.h"
#include "ui/dialogs/DefaultDialogUtils.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/dialogs/Waiting.h"

namespace RQFrame {
namespace {

using namespace Testing;

// Sign offers a content part with a text, while Bare has no parts at all, so a dialog built on it
// must do without its labels and buttons.
const Files kContent = {{"bundles/own.quab/Sign.template.json", R"({
  "SceneObjectList": {"SceneObjectLst": ["content"]},
  "children": {"content": {"size": [100, 40], "at": [7, 0], "TextMesh": {}}}
})"},
                        {"bundles/own.quab/Bare.template.json", "{}"}};

// Only this class is registered below, so a lookup by name finds it and misses UnknownScript; both
// must end up on their popups.
class KnownScript : public RQBehaviour {};
class UnknownScript : public RQBehaviour {};
RQ_CLASS(KnownScript, RQBehaviour);

float LocalX(const PopLayout& popup, std::string_view part) {
  return Part(popup, part)->GetTransform()->LocalPosition().x;
}

TEST(DialogUtils, AWorkerAsksForADialogWhoseButtonDisposesItAndThenCallsBack) {
  const TestUI ui;
  const auto covered = DialogUtils::ShowConfirmDialog("Earlier", true, nullptr, true, false);
  std::shared_ptr<PopLayout> dialog;
  int confirmed = 0;
  // Counts only if the dialog is already disposed and off the stack when the callback runs. It
  // reads the variable at the click, by which time it has been filled in.
  const Action on_confirm = [&] { confirmed += dialog->IsDisposed() && !ui.SystemStack().HasPopPanel(dialog); };
  std::jthread([&] {
    // A worker gets null because the dialog does not exist yet; it appears on the stack once the
    // main thread has run.
    EXPECT_EQ(DialogUtils::ShowConfirmDialog("Sure?", true, on_confirm, true, false), nullptr);
  }).join();
  EXPECT_EQ(DialogUtils::getTopPopLayout(), covered);

  ui.Settle();
  dialog = DialogUtils::getTopPopLayout();
  EXPECT_EQ(dialog->Name, "Dialog_Confirm_Cancel_UI");
  EXPECT_EQ(TextOfPart(*dialog, "content"), "Sure?");
  EXPECT_FALSE(Part(*dialog, "cancel")->ActiveSelf());
  // With the cancel button hidden, the single button moves to the centre. With both shown it
  // stands at -130.
  EXPECT_EQ(LocalX(*dialog, "confirm"), 0);
  EXPECT_TRUE(covered->IsFakeHide());

  Tap(Part(*dialog, "confirm"));
  EXPECT_EQ(confirmed, 1);
  // Closing the dialog brings back the one that it had covered.
  EXPECT_TRUE(Part(*covered, "confirm")->ActiveInHierarchy());
}

TEST(DialogUtils, ACustomDialogHasBothButtonsAndOnlyTheLabelsThatAreGiven) {
  const TestUI ui;
  std::string answer;
  // Passing nullopt for the second label leaves the template's own text, "Cancel", in place.
  const auto dialog = DialogUtils::ShowTxtDialogCustom(
      "Retry?", false, [&] { answer += "yes"; }, "Again", [&] { answer += "no"; }, std::nullopt, false, false);
  ui.Settle();
  EXPECT_TRUE(ui.StageStack().IsTopPopLayout(dialog));
  EXPECT_EQ(TextOfPart(*dialog, "confirm"), "Again");
  EXPECT_EQ(TextOfPart(*dialog, "cancel"), "Cancel");
  EXPECT_EQ(LocalX(*dialog, "confirm"), -130);

  // A tap on the title must neither close the dialog nor give an answer.
  Tap(Part(*dialog, "head"));
  EXPECT_FALSE(dialog->IsDisposed());
  Tap(Part(*dialog, "cancel"));
  EXPECT_EQ(answer, "no");
}

TEST(DialogUtils, TheBigDialogTakesATitleAndTheSystemsTopComesBeforeTheStages) {
  const TestUI ui;
  EXPECT_EQ(DialogUtils::getTopPopLayout(), nullptr);
  const auto titled = DialogUtils::ShowConfirmBigDialog("Text", true, nullptr, true, false, "Report");
  // Goes to the stage's stack and is opened later than the titled one, yet the system's popup
  // counts as the top until it is disposed.
  const auto plain = DialogUtils::ShowConfirmBigDialog("Text", true, nullptr, false, false);
  const auto time_panel = DialogUtils::ShowTimePanel();
  ui.Settle();
  EXPECT_EQ(TextOfPart(*titled, "head"), "Report");
  // No title was passed, so the template's own stays.
  EXPECT_EQ(TextOfPart(*plain, "head"), "Notice");
  EXPECT_EQ(DialogUtils::getTopPopLayout(), titled);
  titled->Dispose();
  EXPECT_EQ(DialogUtils::getTopPopLayout(), time_panel);
  EXPECT_TRUE(time_panel->IsInited && time_panel->mode);
}

TEST(DialogUtils, AnyTemplateGetsItsScriptWhetherOrNotTheClassIsFoundByName) {
  const TestUI ui(kContent);
  Handle<KnownScript> known;
  Handle<UnknownScript> unknown;
  const auto popup = DialogUtils::ShowPopLayout<KnownScript>(
      "own.quab", "Bare", [&](Handle<KnownScript> script) { known = script; }, true, true, true, 0.3f);
  DialogUtils::ShowPopLayout<UnknownScript>(
      "own.quab", "Bare", [&](Handle<UnknownScript> script) { unknown = script; }, true, false, false, 0.6f);
  ui.Settle();
  EXPECT_EQ(known, popup->uiPanel->AddedBehaviour);
  EXPECT_EQ(known->GetPopLayout(), popup);
  EXPECT_TRUE(popup->DisposeWhenEsc);
  // The last argument, 0.3, becomes the alpha of the image behind the popup.
  EXPECT_EQ(popup->layout_SceneObject->GetComponent<Image>()->GetColor().a, 0.3f);
  EXPECT_TRUE(unknown);
}

TEST(Dialog, TheNewestMessageWinsAndThenDropsByItsOwnHeight) {
  const TestUI ui(kContent);
  DialogUtils::ShowDialog("own.quab", "Sign", true, nullptr, nullptr, false);
  const auto dialog = Cast<Dialog>(DialogUtils::getTopPopLayout());
  dialog->setText("kept");
  // Runs when the template has loaded, after the first text was set, so the later text must win
  // over the one that was kept for the load.
  dialog->AddNotifyLoadedCB([&] { dialog->setText("newer"); });
  ui.Settle();
  const auto content = Part(*dialog, "content");
  EXPECT_EQ(content->GetComponent<TextMesh>()->Text, "newer");
  EXPECT_EQ(content->GetRectTransform()->AnchoredPosition(), (Vector2{7, 0}));
  RunFrames(2);
  // The drop comes some frames after loading and equals the part's height: from 0 down by 40, with
  // x left at 7.
  EXPECT_EQ(content->GetRectTransform()->AnchoredPosition(), (Vector2{7, -40}));

  const LogCapture log;
  dialog->setText("too late");
  // Disposed right after a new text, so whatever was still to follow it must end without an error.
  dialog->Dispose();
  RunFrames(3);
  EXPECT_FALSE(log.Contains("Error"));
}

TEST(DefaultDialogUtils, ASystemDialogFromAWorkerWaitsForTheRootAndIsNeverCovered) {
  const TestUI ui;
  // Without a root there is nowhere to put the dialog. The worker still gets its object at once,
  // and it joins the stack when the root is back.
  const auto root = std::exchange(ui.SystemStack().PopRoot, nullptr);
  std::shared_ptr<Dialog> dialog;
  std::jthread([&] {
    dialog = DefaultDialogUtils::ShowTxtDialog("Hi", true, nullptr, nullptr, true, false, true);
  }).join();
  RunFrames(3);
  EXPECT_EQ(ui.SystemStack().getPopCount(), 0);

  ui.SystemStack().PopRoot = root;
  RunFrames();
  EXPECT_TRUE(ui.SystemStack().IsTopPopLayout(dialog));
  DialogUtils::ShowTxtDialog("Later", true, nullptr, nullptr, true, false);
  ui.Settle();
  EXPECT_EQ(TextOfPart(*dialog, "content"), "Hi");
  // The later dialog stands on the same stack, but this one must not be hidden by it.
  EXPECT_FALSE(dialog->IsFakeHide());
}

TEST(DefaultDialogUtils, FollowsAReplacedTemplateAndRefusesHalfAnAddress) {
  const TestUI ui(kContent);
  const auto show = [] { return DefaultDialogUtils::ShowTxtDialog("Hi", true, nullptr, nullptr, false, false, false); };
  DefaultDialogUtils::InitDefaultDialogUI("own.quab", "Bare");
  const auto bare = show();
  ui.Settle();
  EXPECT_TRUE(bare->IsInited && !bare->IsDisposed());
  // Replacing the default template changes DefaultDialogUtils alone; DialogUtils keeps its stock
  // one.
  EXPECT_EQ(DialogUtils::ShowConfirmDialog("Hi", true, nullptr, false, false)->resName, "Dialog_Confirm_Cancel_UI");

  const LogCapture log;
  DefaultDialogUtils::InitDefaultDialogUI("own.quab", "");
  // A bundle without a resource name opens nothing: the result is null and the address is logged.
  EXPECT_EQ(show(), nullptr);
  EXPECT_TRUE(log.Contains("DefaultDialogUtils.ShowTxtDialog resBundle:own.quab resName:"));
}

TEST(Waiting, OverlappingRequestsShowAfterTheDelayAndEachTimesOutByItself) {
  const TestUI ui;
  int time_outs = 0;
  Waiting::overtimeCallback = [&] { ++time_outs; };
  Waiting::NotifyShow(9, 1);
  // The shorter delay decides when the shared indicator shows: unseen at 0.4 seconds and visible
  // at 0.6, despite the 9 of the first request.
  Waiting::NotifyShow(0.5f, 2);
  ui.Settle();
  ASSERT_EQ(ui.SystemStack().getPopCount(), 1);
  const auto indicator = ui.SystemStack().GetPopLayoutByType(ClassOf<Waiting>());
  const auto group = indicator->GetScript<CanvasGroup>();
  RunSeconds(0.4);
  EXPECT_EQ(group->Alpha(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(group->Alpha(), 1);

  RunSeconds(1);
  // By 1.6 seconds the request with a limit of 1 has run out, and by 2.2 the one with a limit of
  // 2. The indicator closes with the last of them.
  EXPECT_EQ(time_outs, 1);
  EXPECT_TRUE(Waiting::HasWaiting());
  RunSeconds(0.6);
  EXPECT_EQ(time_outs, 2);
  EXPECT_FALSE(Waiting::HasWaiting());
  EXPECT_TRUE(indicator->IsDisposed());

  const auto original = ui.Assets().GetLoadedAsset(Waiting::s_resBundle, Waiting::s_resName);
  ui.Assets().ClearCacheAssets();
  // Clearing the cache must leave the template with one reference, although the indicator is gone.
  EXPECT_EQ(original->RefCount, 1);
}

TEST(Waiting, ClosingForgetsEveryRequestAndTimeOut) {
  const TestUI ui;
  Waiting::overtimeCallback = [] { ADD_FAILURE(); };
  // Closing with nothing open must not be counted in advance: the two requests below still need
  // two closings.
  Waiting::NotifyDispose();
  Waiting::NotifyShow(0.5f, 1);
  Waiting::NotifyShow(0.5f, 1);
  Waiting::NotifyDispose();
  EXPECT_EQ(ui.SystemStack().getPopCount(), 1);
  Waiting::NotifyDispose();
  EXPECT_EQ(ui.SystemStack().getPopCount(), 0);

  for (int request = 0; request < 3; ++request) Waiting::NotifyShow(0.5f, 1);
  // Ends all three requests with one call, where NotifyDispose would take off one at a time.
  Waiting::ForceDispose();
  EXPECT_FALSE(Waiting::HasWaiting());
  Waiting::NotifyShow(0.5f, Waiting::MAX_WAIT);
  // Longer than the limit of 1 second given to the earlier requests. If a timer of theirs were
  // left, the callback would fail the test.
  RunSeconds(2);
  EXPECT_EQ(ui.SystemStack().getPopCount(), 1);
}

}  // namespace
}  // namespace RQFrame
