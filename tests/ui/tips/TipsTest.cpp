/*
 * Checks the text tip, the image tip and the toast that UIOverlay hands out: where they are
 * placed, how they are sized, and when they hide. Both getters tried in the fixture are empty
 * until its assets have loaded, so it checks that first and then settles. Positions are local to a
 * 1334 by 750 canvas, whose middle is (0, 0). Hiding a toast or a held tip leaves a copy on the
 * canvas that fades, which the tests find by counting children.
 */
#include <gmock/gmock.h>

#include "audio/RQPluginAudioPlayDelegate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "support/media/Pixels.h"
#include "support/systems/TestUI.h"
#include "ui/tips/ToolTipsBehaviour.h"
#include "ui/tips/UIOverlay.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr Vector3 kMiddle{667, 375, 0};
constexpr float kTolerance = 0.05f;

class Tips : public testing::Test {
 protected:
  Tips() {
    EXPECT_FALSE(overlay_->Tips());
    EXPECT_FALSE(overlay_->SimpleTips());
    ui_.Settle();
  }

  static bool IsShown(Handle<Component> tip) { return tip->GetSceneObject()->ActiveSelf(); }
  static Vector2 PlaceOf(Handle<Component> tip) { return tip->GetTransform()->LocalPosition().XY(); }
  static Vector2 SizeOf(Handle<Component> tip) { return tip->GetRectTransform()->GetRect().Size(); }
  int CanvasChildren() const { return overlay_->TopCanvas()->GetTransform()->ChildCount(); }

  TestUI ui_;
  std::shared_ptr<UIOverlay> overlay_ = UIOverlay::Instance();
  std::shared_ptr<Sprite> circle_ = LoadContent<Sprite>("@ui/common.quab/circle");
};

TEST_F(Tips, EachKindGoesToTheSideThatItsOwnTableNames) {
  // The sides per anchor number, where 1 means right or up. The two kinds differ at 9 and 11: each
  // has one where it sits on the point itself. An unknown number such as -3 goes up and right.
  const struct {
    int Anchor;
    Vector2 Text, Image;
  } cases[] = {{0, {-1, 1}, {-1, 1}}, {1, {0, 1}, {0, 1}}, {2, {1, 1}, {1, 1}},     {3, {-1, 0}, {-1, 0}},
               {4, {1, 1}, {1, 1}},   {5, {1, 0}, {1, 0}}, {6, {-1, -1}, {-1, -1}}, {7, {0, -1}, {0, -1}},
               {8, {1, -1}, {1, -1}}, {9, {1, 1}, {0, 0}}, {10, {1, 1}, {1, 1}},    {11, {0, 0}, {1, 1}},
               {-3, {1, 1}, {1, 1}}};
  const auto text = overlay_->Tips();
  const auto image = overlay_->IamgeTips();
  EXPECT_FALSE(IsShown(text) || IsShown(image));
  for (const auto& [number, text_side, image_side] : cases) {
    SCOPED_TRACE(number);
    const auto anchor = static_cast<TipsAnchor>(number);
    text->SetTooltip("Hint", kMiddle, anchor, false, 10, 20, false, 2);
    image->SetTooltip(circle_, kMiddle, anchor, 10, 20);
    // The distance is half the tip's size plus the gap. For anchor 0 the text lies at (-198, 50)
    // and the image at (-58, 68).
    EXPECT_TRUE(Near(PlaceOf(text), Vector2::Scale(text_side, {188 + 10, 30 + 20}), kTolerance));
    EXPECT_TRUE(Near(PlaceOf(image), Vector2::Scale(image_side, {48 + 10, 48 + 20}), kTolerance));
  }
  EXPECT_TRUE(IsShown(text) && IsShown(image));
}

TEST_F(Tips, OnlyTheTextTipMindsTheEdgesOfTheCanvas) {
  const auto text = overlay_->Tips();
  text->SetTooltip("Hint", {1324, 740, 0}, TipsAnchor::AutoAnchor, false, 0, 0, false, 2);
  // The point is (657, 365) from the middle, 10 short of both edges, so the tip goes to the lower
  // left instead.
  EXPECT_TRUE(Near(PlaceOf(text), {657 - 188, 365 - 30}, kTolerance));
  text->SetTooltip("Hint", kMiddle, TipsAnchor::AutoAnchor, false, 500, 500, false, 2);
  // From the middle it keeps to the upper right, 188 + 500 and 30 + 500, although that is beyond
  // the edge.
  EXPECT_TRUE(Near(PlaceOf(text), {688, 530}, kTolerance));
  text->SetTooltip("Hint", {667, 10, 0}, TipsAnchor::LowerCenter, false, 0, 0, false, 2);
  // Below the point it would stick out, so it is pushed up until its lower edge rests on the
  // canvas edge at -375.
  EXPECT_TRUE(Near(PlaceOf(text), {0, -375 + 30}, kTolerance));

  const auto image = ImageTips::CreateImageTips(overlay_->TopCanvas()->GetTransform());
  EXPECT_FALSE(IsShown(image));
  image->SetTooltip(circle_, {667, 10, 0}, TipsAnchor::LowerCenter, 0, 0);
  // The image tip is not pushed back: its middle lies at -413, outside the canvas.
  EXPECT_TRUE(Near(PlaceOf(image), {0, -365 - 48}, kTolerance));
}

TEST_F(Tips, AResizedTipHugsAShortTextAndWrapsALongOne) {
  const auto tip = overlay_->Tips();
  const auto label = tip->GetComponentInChildren<Text>(Inactive::Include);
  tip->SetTooltip("Two words", kMiddle, TipsAnchor::MiddleCenter, false, 0, 0, true, 2);
  // Kept as a value, since the next call resizes the same tip.
  const Vector2 short_size = SizeOf(tip);
  EXPECT_FLOAT_EQ(short_size.x, label->PreferredWidth() + 16);
  EXPECT_LT(short_size.y, 50);

  tip->SetTooltip("A good many words, far more than one line of the tip can hold.", kMiddle, TipsAnchor::MiddleCenter,
                  false, 0, 0, true, 2);
  // The width stops at 376, twice the 188 used above, and further text adds height.
  EXPECT_FLOAT_EQ(SizeOf(tip).x, 376);
  EXPECT_GT(SizeOf(tip).y, short_size.y + 20);
}

TEST_F(Tips, AToastSoundsShowsHidesItselfAndItsCopyFadesAway) {
  std::vector<WwisePlayBankData> sounds;
  // Records the sounds instead of playing them.
  RQPluginAudioPlayDelegate::PlayWwiseBankFunc = [&](WwisePlayBankData sound) { sounds.push_back(sound); };
  const auto toast = overlay_->SimpleTips();
  const int children = CanvasChildren();
  overlay_->ShowCommonTips("Saved", false, 1);
  // The toast's lower edge, not its middle, lies at 0.275 of the canvas height, 206.25 above the
  // middle.
  EXPECT_NEAR(PlaceOf(toast).y - SizeOf(toast).y / 2, 750 * 0.275f, kTolerance);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].wwise_bankName + " " + sounds[0].wwise_eventName, "SFX.bnk commonTips");
  EXPECT_EQ(sounds[0].sceneObject, overlay_->IamgeTips()->GetSceneObject());

  RunSeconds(0.5);
  // With game time stopped, the toast still has to hide by itself; it does so on the 64th frame
  // after the second call.
  Time::SetScale(0);
  overlay_->ShowCommonTips("Saved", true, 2);
  EXPECT_EQ(toast->GetComponentInChildren<Text>()->GetText(), "<b>Saved</b>");
  EXPECT_TRUE(Near(PlaceOf(toast), {0, 0}, kTolerance));
  RunFrames(63);
  EXPECT_TRUE(IsShown(toast));
  RunFrames();
  EXPECT_FALSE(IsShown(toast));
  // The toast is already hidden, so this must not leave a second copy.
  overlay_->HideCommonTips();
  ASSERT_EQ(CanvasChildren(), children + 1);

  Time::SetScale(1);
  // The copy was added last, so its index is the former number of children.
  const auto copy = overlay_->TopCanvas()->GetTransform()->GetChild(children);
  RunSeconds(0.25);
  EXPECT_NEAR(PlaceOf(copy).y, 10, 2);
  EXPECT_NEAR(copy->GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.1f);
  // After 0.6 seconds in all, the copy has faded and removed itself.
  RunSeconds(0.35);
  EXPECT_EQ(CanvasChildren(), children);
}

TEST_F(Tips, ATipOnAnOverlayCanvasIsNeverShown) {
  const auto tip = InstantiateJson(R"({"ToolTip": {}, "children": {"Box": {"Text": {}}}})", MakeCanvas());
  tip->GetComponent<ToolTip>()->SetTooltip("Hint", kMiddle, TipsAnchor::Center, false, 0, 0, true, 2);
  EXPECT_FALSE(tip->ActiveSelf());
}

TEST_F(Tips, HoldingAnObjectShowsItsTextUntilTheRelease) {
  const auto object = InstantiateJson(R"({
    "Image": {}, "ToolTipsBehaviour": {}, "CommonTipsContent": {"TipsText": "A sword", "Anchor": "MiddleRight"}
  })",
                                      ui_.Stage()->UIList);
  const auto tip = object->GetComponent<ToolTipsBehaviour>()->ToolTip = overlay_->Tips();
  const int children = CanvasChildren();
  PressAt(kMiddle.XY());
  // Too short a hold. The wait after the release would bring it to 0.8 seconds if the timer were
  // not stopped.
  RunSeconds(0.4);
  Release();
  RunSeconds(0.4);
  EXPECT_FALSE(IsShown(tip));
  EXPECT_EQ(CanvasChildren(), children);

  PressAt(kMiddle.XY());
  RunSeconds(0.6);
  ASSERT_TRUE(IsShown(tip));
  EXPECT_EQ(tip->GetComponentInChildren<Text>()->GetText(), "A sword");
  EXPECT_NEAR(PlaceOf(tip).x - SizeOf(tip).x / 2, 100, kTolerance);
  // Read before the release, for comparison with the copy of this box that the release leaves
  // behind.
  const Vector2 box_size = SizeOf(tip->GetTransform()->GetChild(0));
  Release();
  EXPECT_FALSE(IsShown(tip));
  EXPECT_TRUE(Near(SizeOf(overlay_->TopCanvas()->GetTransform()->GetChild(children)), box_size));
}

TEST(TipsWithoutAssets, TheToastIsSkippedSilently) {
  // A skipped toast must not sound either, so a call here fails the test.
  RQPluginAudioPlayDelegate::PlayWwiseBankFunc = [](WwisePlayBankData) { ADD_FAILURE(); };
  UIOverlay::Instance()->ShowCommonTips("Saved");
  EXPECT_FALSE(UIOverlay::Instance()->SimpleTips());
  // Unlike the toast, asking for the text tip without assets is an error.
  EXPECT_THROW(UIOverlay::Instance()->Tips(), InvalidOperationError);
}

}  // namespace
}  // namespace RQFrame
