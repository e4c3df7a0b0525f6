/*
 * Opens popups and stage switches over a real stage and checks, through the canvas groups' alpha
 * and the drawn pixels, when the stage is covered and by what. The fixture lays a red image over
 * the panel list; recolouring it later tells a live frame from a picture taken earlier. Hiding is
 * tested first through popups and the hide helper, then through the screenshot view, then through
 * the timed switch that shows such a picture. The count of temporary render textures shows whether
 * pictures are given back.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "stage/covering/StageHideHelper.h"
#include "stage/covering/StageSwitchHelper.h"
#include "support/media/Pixels.h"
#include "support/systems/TestUI.h"
#include "ui/dialogs/DialogUtils.h"

namespace RQFrame {
namespace {

using namespace Testing;

class Covering : public testing::Test {
 protected:
  // The pixel positions below rely on this size: (80, 45) is the middle.
  Covering() { UseScreen(160, 90); }

  // A stage without canvas groups counts as shown. The panels' alpha decides alone; the scene is
  // only checked for having a group exactly when the panels have one.
  bool IsStageHidden() const {
    const auto panels = stage_->UIList->GetComponent<CanvasGroup>();
    const auto scene = stage_->StageScene->GetComponent<CanvasGroup>();
    EXPECT_EQ(static_cast<bool>(panels), static_cast<bool>(scene));
    return panels && panels->Alpha() == 0;
  }

  static std::shared_ptr<PopLayout> ShowPopup(bool is_blurred) {
    return DialogUtils::ShowConfirmDialog("Hi", true, nullptr, false, is_blurred);
  }

  // The order of these fields matters: the stage comes from the test UI, and the image is created
  // under the stage's panel list.
  TestUI ui_;
  Handle<BaseStage> stage_ = ui_.Stage();
  Handle<Image> screen_ =
      InstantiateJson(R"({"anchor": "fill", "Image": {"Color": "#ff0000"}})", stage_->UIList)->GetComponent<Image>();
};

TEST_F(Covering, BlurringPopupsHideTheStageUntilTheLastOneCloses) {
  const auto first = ShowPopup(true);
  EXPECT_TRUE(IsStageHidden());
  const auto second = ShowPopup(true);
  // This third popup asks for no blur and is still open at the end, so it must not keep the stage
  // hidden once both blurring ones are gone.
  ShowPopup(false);
  first->Dispose();
  EXPECT_TRUE(IsStageHidden());
  second->Dispose();
  EXPECT_FALSE(IsStageHidden());
}

TEST_F(Covering, WithBlurOffOnlyAMarkedPopupHidesTheStage) {
  const auto helper = stage_->HideHelper;
  ui_.StageStack().isOpenBlur = false;
  const auto popup = ShowPopup(true);
  EXPECT_FALSE(IsStageHidden());
  helper->SetHideStage(popup);
  EXPECT_TRUE(IsStageHidden());
  EXPECT_TRUE(Shows(DrawFrame(), 2, 2, Color::Black()));
  helper->SetShowStage(popup);
  EXPECT_FALSE(IsStageHidden());

  // After Clear, marking the popup again and calling Hide must leave the stage shown.
  helper->Clear();
  helper->SetHideStage(popup);
  helper->Hide();
  EXPECT_FALSE(IsStageHidden() || helper->GetHideStatus());
}

TEST_F(Covering, ThePictureHoldsEveryCameraByDepthAndLeavesThemAsTheyWere) {
  // The red image now ends at x = 80, which leaves the right half to whatever the other camera
  // paints.
  screen_->GetRectTransform()->SetAnchorMax({0.5f, 1});
  const auto behind = Spawn<Camera>();
  behind->BackgroundColor = Color::Green();
  // With an empty culling mask the camera contributes nothing but its green background.
  behind->CullingMask = 0;
  // A quarter viewport reaches x = 40 at most, yet green is expected at x = 140. The picture
  // therefore has to override both viewport and target while it is taken, and put them back.
  behind->Viewport = {0, 0, 0.25f, 0.25f};
  const auto own_target = behind->TargetTexture = New<RenderTexture>(8, 8);

  const auto view = stage_->GetSceneObject()->AddComponent<StageScreenShotView>();
  view->Show();
  // Show has no effect as long as no picture has been taken.
  EXPECT_FALSE(view->IsShow());
  view->InitScreenShot(stage_->PopList);
  EXPECT_EQ(behind->TargetTexture, own_target);
  EXPECT_EQ(behind->Viewport, (Rect{0, 0, 0.25f, 0.25f}));

  // The image is blue by now, but the second call comes at the same moment and must keep the first
  // picture, so red is still expected.
  screen_->SetColor(Color::Blue());
  view->InitScreenShot(stage_->PopList);  // no time has passed
  view->Show();
  const Picture picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 20, 45, Color::Red()));
  EXPECT_TRUE(Shows(picture, 140, 80, Color::Green()));
  const auto scaler = At<CanvasScaler>(stage_->GetSceneObject(), "Stage Screen Shot");
  EXPECT_EQ(scaler->ReferenceResolution, (Vector2{1334, 750}));

  ui_.ShowStage("Next");
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

TEST_F(Covering, ASwitchShowsThePictureAfterTwoSecondsUnlessItIsOvertaken) {
  const auto helper = New<StageSwitchHelper>(stage_);
  std::string calls;
  const auto note = [&](const char* call) { return [&calls, call] { calls += call; }; };
  helper->Hide(note("overtaken "));
  RunSeconds(1);
  // One second in, Show overtakes the pending Hide, whose callback is then dropped: "overtaken "
  // is missing from the calls checked at the end.
  helper->Show(note("shown "));
  RunSeconds(2);
  helper->Hide(note("hidden "));
  screen_->SetColor(Color::Blue());
  // At 1.9 seconds the live blue stage is still visible. At 2.1 the picture covers it, and it is
  // red because it was taken when Hide was called, before the recolouring.
  RunSeconds(1.9);
  EXPECT_TRUE(Shows(DrawFrame(), 80, 45, Color::Blue()));
  RunSeconds(0.2);
  EXPECT_TRUE(Shows(DrawFrame(), 80, 45, Color::Red()));

  const auto image = At<RawImage>(stage_->GetSceneObject(), "Stage Screen Shot/Image");
  const auto earlier = image->GetTexture();
  // Hiding again while the picture is up takes a new one. The count of 1 shows that the earlier
  // texture was given back, and "repeated " is not among the calls.
  helper->Hide(note("repeated "));
  EXPECT_NE(image->GetTexture(), earlier);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
  RunSeconds(3);
  EXPECT_TRUE(Shows(DrawFrame(), 80, 45, Color::Red()));

  helper->Show(note("back"));
  EXPECT_EQ(calls, "shown hidden back");
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  EXPECT_TRUE(Shows(DrawFrame(), 80, 45, Color::Blue()));
}

TEST_F(Covering, ASwitchOutlivesItsStageAndItsOwner) {
  bool is_called = false;
  // The test keeps no pointer to the helper, and the stage is replaced before the two seconds are
  // over; the callback must come all the same.
  New<StageSwitchHelper>(stage_)->Hide([&] { is_called = true; });
  ui_.ShowStage("Next");
  RunSeconds(2.1);
  EXPECT_TRUE(is_called);
}

}  // namespace
}  // namespace RQFrame
