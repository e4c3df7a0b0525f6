/*
 * Checks the blur that a popup stack places beneath its topmost blurred popup. A test opens
 * coloured cards over a blue world, then looks at the stored snapshot for what was beneath the
 * popup and at a drawn frame for what the player sees. One blur object serves a whole stack: it
 * moves to the popup that needs it, takes a new snapshot there and is switched off when none is
 * left. Opening goes through the fixture, which waits for the templates to load before anything is
 * compared.
 */
#include <gmock/gmock.h>

#include "assets/service/ShaderManager.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/RawImage.h"
#include "stage/camera/RQCameraManager.h"
#include "support/LogCapture.h"
#include "support/media/Pixels.h"
#include "support/systems/TestUI.h"
#include "ui/blur/BlurBackGroundUtil.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/popups/PopManager.h"

namespace RQFrame {
namespace {

using namespace Testing;

// The colour is both the template's name and the card's fill, so a test can open a card by its
// colour. The offset x counts from the middle of the screen.
std::pair<const std::string, std::string> Card(const std::string& color, int x) {
  return {"bundles/cards.quab/" + color + ".template.json",
          R"({"anchor": "fill", "children": {"Card": {"size": [300, 300], "at": [)" + std::to_string(x) +
              R"(, 0], "Image": {"Color": "#)" + color + R"("}}}})"};
}

constexpr char kRed[] = "ff0000";
constexpr char kGreen[] = "00ff00";
constexpr char kWhite[] = "ffffff";

/// Three cards from left to right, over a blue world whose stage has a yellow bar along the bottom.
struct BlurredPopupsTest : testing::Test {
  BlurredPopupsTest() {
    ui.AddService<ShaderManager>();
    stage = ui.ShowStage("World");
    InstantiateJson(R"({"Camera": {"BackgroundColor": "#0000ff", "CullingMask": 1}})");
    InstantiateJson(R"({"anchor": "fill-bottom", "size": [0, 100], "Image": {"Color": "#ffff00"}})", stage->UIList);
  }

  // The options are set before show(), and Settle lets the load finish, so the returned popup is
  // ready to be examined.
  std::shared_ptr<PopLayout> Open(const std::string& card, bool is_blurred, int priority = 0) {
    const auto popup = New<PopLayout>("cards.quab", card, "", true, false);
    popup->IsBlurBackGround = is_blurred;
    popup->IsAlphaMask = false;
    popup->priority = priority;
    popup->show();
    ui.Settle();
    return popup;
  }

  Handle<SceneObject> BlurObject() const { return ui.StageStack()._blurBG; }
  // Null while the blur holds no picture, so a test must know that there is one before it reads
  // pixels.
  std::shared_ptr<Texture2D> Snapshot() const {
    return Cast<Texture2D>(BlurObject()->GetComponent<RawImage>()->GetTexture());
  }
  /// At a point of the screen.
  testing::AssertionResult SnapshotShows(int x, int y, Color color, float tolerance = 0.02f) const {
    // The snapshot is half the size of the screen: (267, 375) on the screen is (133, 187) in it.
    return Shows(Snapshot()->Pixels(), x / 2, y / 2, color, tolerance);
  }
  // The object outlives its use, so it must be active as well as one place below the popup among
  // its siblings.
  bool BlurLiesDirectlyBeneath(const PopLayout& popup) const {
    return BlurObject()->ActiveSelf() &&
           BlurObject()->GetTransform()->SiblingIndex() + 1 == popup.layout_SceneObject->GetTransform()->SiblingIndex();
  }

  TestUI ui{{Card(kRed, -400), Card(kGreen, 0), Card(kWhite, 400)}, TestUI::Start::WithoutStage};
  Handle<BaseStage> stage;
};

// The middles of the cards at -400, 0 and 400 around x = 667. Each is 300 wide, so the left one
// spans 117 to 417.
constexpr int kLeft = 267, kMiddle = 667, kRight = 1067, kHeight = 375;

TEST_F(BlurredPopupsTest, TheSnapshotHoldsAllBeneathSmoothedAndClosingRestoresIt) {
  const auto lower = Open(kRed, false);
  const auto upper = Open(kGreen, true);
  EXPECT_TRUE(BlurLiesDirectlyBeneath(*upper));
  EXPECT_TRUE(lower->IsFakeHide());
  EXPECT_TRUE(SnapshotShows(kLeft, kHeight, Color::Red()));
  // This is the right edge of the red card, where smoothing gives half red and half blue.
  EXPECT_TRUE(SnapshotShows(kLeft + 150, kHeight, {0.5f, 0, 0.5f}, 0.06f));
  // Blue and not green: the popup that asked for the blur is not in its own snapshot.
  EXPECT_TRUE(SnapshotShows(kMiddle, kHeight, Color::Blue()));
  EXPECT_TRUE(SnapshotShows(kMiddle, 20, {1, 1, 0}));

  const Picture open = DrawFrame();
  // On the screen the snapshot is dimmed to 0.6 of its brightness, while the green card above
  // keeps its full colour.
  EXPECT_TRUE(Shows(open, kLeft, kHeight, {0.6f, 0, 0}));
  EXPECT_TRUE(Shows(open, kMiddle, kHeight, Color::Green()));
  // The stage's own UI is made transparent while the snapshot stands in for it.
  EXPECT_EQ(stage->UIList->GetComponent<CanvasGroup>()->Alpha(), 0);

  upper->Dispose();
  const Picture closed = DrawFrame();
  // Two pixels inside the card's edge, pure red shows that the card itself is back and not its
  // blurred picture.
  EXPECT_TRUE(Shows(closed, kLeft + 148, kHeight, Color::Red()));
  EXPECT_TRUE(Shows(closed, kMiddle, kHeight, Color::Blue()));
  EXPECT_TRUE(Shows(closed, kMiddle, 20, {1, 1, 0}));
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

TEST_F(BlurredPopupsTest, TheBlurFollowsTheTopBlurredPopupDownTheStack) {
  const auto red = Open(kRed, false);
  const auto green = Open(kGreen, true);
  const auto white = Open(kWhite, true);
  EXPECT_TRUE(BlurLiesDirectlyBeneath(*white));
  EXPECT_TRUE(SnapshotShows(kLeft, kHeight, Color::Red())) << "shown for the snapshot, though it was hidden";
  EXPECT_TRUE(SnapshotShows(kMiddle, kHeight, Color::Green()));

  // The blur drops beneath green and takes a new snapshot, in which neither green nor white may
  // appear.
  white->Dispose();
  EXPECT_TRUE(BlurLiesDirectlyBeneath(*green));
  EXPECT_FLOAT_EQ(BlurObject()->GetTransform()->LocalPosition().z, 0.1f);
  EXPECT_TRUE(SnapshotShows(kLeft, kHeight, Color::Red()));
  EXPECT_TRUE(SnapshotShows(kMiddle, kHeight, Color::Blue()));
  EXPECT_TRUE(SnapshotShows(kRight, kHeight, Color::Blue()));
  EXPECT_TRUE(red->IsFakeHide());
  EXPECT_FALSE(green->IsFakeHide());

  // Red, lower in the stack, goes first, so green is the last to need the blur.
  red->Dispose();
  green->Dispose();
  EXPECT_FALSE(BlurObject()->ActiveSelf());
  EXPECT_FALSE(Snapshot());
}

TEST_F(BlurredPopupsTest, OneThatOpensUnderABlurredPopupChangesNothing) {
  // Priority 5 keeps this popup on top of the one opened next with priority 0. An unchanged
  // revision then shows that no new snapshot was taken.
  const auto top = Open(kGreen, true, 5);
  const auto revision = Snapshot()->Revision();
  Open(kRed, true);
  EXPECT_EQ(Snapshot()->Revision(), revision);
  EXPECT_TRUE(BlurLiesDirectlyBeneath(*top));
}

TEST_F(BlurredPopupsTest, AClickOnTheBlurClosesOnePopupThatIsNotModal) {
  for (const char* card : {kRed, kGreen, kWhite}) {
    const auto popup = Open(card, true);
    popup->mode = false;
    // Pulls each popup in by 100 on all sides, so the press at (20, 700) misses the cards'
    // templates and lands on the blur.
    popup->template_SceneObject->GetRectTransform()->SetOffsets({100, 100}, {-100, -100});
  }
  PressAt({20, 700});
  // The press alone closes nothing; the release completes the click and takes away one popup of
  // three.
  EXPECT_EQ(ui.StageStack().getPopCount(), 3);
  Release();
  EXPECT_EQ(ui.StageStack().getPopCount(), 2);
}

TEST_F(BlurredPopupsTest, WithoutItsComponentTheObjectIsAPlainMaskAndWithoutItThereIsNone) {
  // Removes the component but leaves its object, which then only darkens the blue by the popup's
  // AlphaMask.
  DestroyNow(ui.StageStack().blur);
  const auto popup = Open(kGreen, true);
  EXPECT_TRUE(Shows(DrawFrame(), kLeft, kHeight, {0, 0, 1 - popup->AlphaMask}));

  const LogCapture log;
  DestroyNow(BlurObject());
  // Opening and closing must still work without the object, with a log entry in place of the mask.
  Open(kRed, true)->Dispose();
  EXPECT_TRUE(log.Contains("BlurBackGroundUtil:CreateBlurMask  blurBG is null"));
}

TEST_F(BlurredPopupsTest, AllStacksShareOneReferenceToTheTemplateAndLearnOfTheSceneCamera) {
  const EngineLogCapture console;
  // The temporary manager dies while its template is loading. The late arrival must log nothing,
  // add no child to the list and hold no extra reference.
  New<PopManager>()->Initialize(stage->PopList);  // gone before the template arrives
  ui.Settle();
  EXPECT_THAT(console.Messages(), testing::IsEmpty());
  EXPECT_EQ(stage->PopList->ChildCount(), 1);
  EXPECT_EQ(ui.Assets().GetLoadedAsset("prefab/common/blur_bg.quab", "blur_bg")->RefCount, 1);

  const auto rig = InstantiateJson(R"({"children": {"Eye": {"Camera": {}}}})");
  Services::getCameraManager()->InitSceneCamera(rig);
  EXPECT_EQ(ui.SystemStack().blur->targetCameraObj->Name(), "Eye");
  EXPECT_EQ(ui.StageStack().blur->targetCameraObj->Name(), "Eye");
  // A stage shown after the camera was announced must learn of it as well.
  EXPECT_EQ(ui.ShowStage("Next")->PopMgr->blur->targetCameraObj->Name(), "Eye");
}

TEST_F(BlurredPopupsTest, AStockDialogStandsSharpOverABlurredOne) {
  InstantiateJson(R"({"use": "@ui/common.quab/Heading", "at": [0, 280], "Text": {"Text": "The village square"}})",
                  stage->UIList);
  Open(kRed, false);
  DialogUtils::ShowConfirmDialog("Leave the village?", true, nullptr, false, true);
  ui.Settle();
  RunSeconds(1);
  const Picture picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 20, 700, {0, 0, 0.6f}));
  // On the upper edge of the yellow bar the blur mixes yellow and blue to 0.5 each, and dimming by
  // 0.6 gives 0.3.
  EXPECT_TRUE(Shows(picture, 20, 100, {0.3f, 0.3f, 0.3f}, 0.05f));
}

}  // namespace
}  // namespace RQFrame
