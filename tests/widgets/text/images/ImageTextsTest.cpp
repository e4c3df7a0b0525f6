/*
 * Checks texts made of images: digits built from sprites, a number that counts up, and sprites set
 * inline in ordinary text. The value of an ImageText is turned into one image per character by
 * looking the character up in a pattern and taking the sprite at that index. The digits are 10 to
 * 19 pixels wide and differ in colour, so a wrong choice shows in both size and pixel counts. The
 * counting animation works by changing that value over time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/reflection/Type.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Images.h"
#include "support/media/Pixels.h"
#include "widgets/text/images/GraphicText.h"
#include "widgets/text/images/ImageTextNumScrollAni.h"

namespace RQFrame {
namespace {

using namespace Testing;

class ImageTextTest : public testing::Test {
 protected:
  ImageTextTest() {
    UseScreen(160, 60);
    digits_ = InstantiateJson(R"({"ImageText": {"pattern": "0123456789-", "value": "507"},
      "HorizontalLayoutGroup": {"Spacing": 2, "Padding": [1, 3, 5, 7]}})",
                              MakeCanvas())
                  ->GetComponent<ImageText>();
    for (int digit = 9; digit >= 0; --digit) {
      // Added from 9 down to 0, so that without sorting the character 5 would find the sprite
      // named 4. Only the zero is pure red, which lets pixel counts single it out.
      digits_->sprites.push_back(SolidSprite(std::to_string(digit), {1, digit / 9.0f, 0}, 10 + digit, 20));
    }
    digits_->sortSprites();
  }

  /// The sprites of the active images after a frame; "?" for an image without one.
  std::string Shown() const {
    // The frame lets pending changes to value, pattern or layout take effect before the images are
    // read.
    RunFrames();
    std::string shown;
    for (const auto& image : digits_->GetComponentsInChildren<Image>()) {
      shown += image->GetSprite() ? image->GetSprite()->Name() : "?";
    }
    return shown;
  }

  // The value is set first because the animation counts towards the value it finds.
  Handle<ImageTextNumScrollAni> Animate(const std::string& value, float duration) {
    digits_->SetValue(value);
    const auto animation = digits_->GetSceneObject()->AddComponent<ImageTextNumScrollAni>();
    animation->delay = 0.5f;
    animation->duration = duration;
    return animation;
  }

  Handle<ImageText> digits_;
};

TEST_F(ImageTextTest, PlainModeTakesOverChildrenAndFitsItselfToTheDigits) {
  // Five children for three digits: the surplus ones must not remain visible.
  for (int count = 0; count < 5; ++count) Spawn<Image>("Preview", digits_->GetTransform());
  EXPECT_EQ(Shown(), "507");
  // Digits of 15, 10 and 17, two gaps of 2 and side padding of 1 + 3 give 50; the height is 20
  // plus 5 + 7.
  EXPECT_EQ(digits_->GetRectTransform()->SizeDelta(), (Vector2{15 + 10 + 17 + 2 * 2 + 4, 20 + 12}));
  EXPECT_EQ(CountPixels(DrawFrame(), {0, 0, 160, 60}, Color::Red()), 10 * 20);

  digits_->fitSelf = true;
  digits_->SetValue("1-x9");
  // The minus is in the pattern at index 10, past the ten sprites, and x is not in it at all; both
  // keep an image without a sprite, so the 9 stays in fourth place.
  EXPECT_EQ(Shown(), "1??9");
  EXPECT_EQ(digits_->GetTransform()->GetChild(2)->Name(), "x");
  // The width is still that of 507.
  EXPECT_EQ(digits_->GetRectTransform()->SizeDelta().x, 50);

  digits_->GetClass().FindMember("pattern")->Set(digits_, "x-");
  // Now x has index 0 and the minus index 1, so they show the sprites 0 and 1, while the digits
  // are no longer found. The new pattern must take effect without a new value.
  EXPECT_EQ(Shown(), "?10?");
}

TEST_F(ImageTextTest, CachedModeHidesAndReusesItsImages) {
  digits_->useCacheImage = true;
  EXPECT_EQ(Shown(), "507");
  const auto images = digits_->images;
  digits_->SetValue("12");
  EXPECT_EQ(Shown(), "12");
  digits_->SetValue("5078");
  EXPECT_EQ(Shown(), "5078");
  // The third image was hidden for the two-digit value and comes back as the same object. The
  // fourth had to be created.
  EXPECT_EQ(digits_->images[2], images[2]);
  EXPECT_EQ(digits_->images[3]->Name(), "4");
}

TEST_F(ImageTextTest, CountingWaitsInScaledTimeAndRunsInRealTime) {
  Animate("100", 2);
  Time::SetScale(0.5f);
  // At half speed 0.75 real seconds are 0.375 scaled ones, short of the delay of 0.5, so the
  // digits are still invisible.
  RunSeconds(0.75);
  EXPECT_EQ(digits_->GetComponent<CanvasGroup>()->Alpha(), 0);
  // The group that hides the digits is removed when counting starts, which gives the following
  // times a fixed starting point.
  ASSERT_TRUE(RunUntil([&] { return !digits_->GetComponent<CanvasGroup>(); }));
  RunSeconds(1);
  // Half of the two seconds has passed in real time; scaled time would only have reached 25.
  EXPECT_EQ(digits_->value(), "50");
  RunSeconds(1);
  EXPECT_EQ(Shown(), "100");
  // After the end the animation must not write its own number over a new value.
  digits_->SetValue("7");
  EXPECT_EQ(Shown(), "7");
}

TEST_F(ImageTextTest, NothingIsCountedWithoutAWholeNumberOrADuration) {
  for (const auto& [value, duration] : {std::pair{"1.5", 2.0f}, {"42", 0.0f}}) {
    const auto animation = Animate(value, duration);
    for (int frame = 0; frame < 32; ++frame) {
      // Frames without any elapsed time alternate with others, so a division by the frame's time
      // would show. The sum of 1.6 seconds is well past the delay.
      RunFrames(1, frame % 2 ? 0.0 : 0.1);
      ASSERT_EQ(digits_->value(), value);
    }
    EXPECT_FALSE(digits_->GetComponent<CanvasGroup>());
    // The next round adds another animation to the same object, so the old one has to be gone at
    // once.
    DestroyNow(animation);
  }
}

TEST(GraphicText, PutsKnownSpritesInlineAndHidesTheRest) {
  UseScreen(320, 80);
  const auto text =
      InstantiateJson(R"({"anchor": "left", "at": [10, 0], "size": [300, 50], "GraphicText": {"FontSize": 20}})",
                      MakeCanvas())
          ->GetComponent<GraphicText>();
  // The empty entry comes first, so the search by name has to step over it to find the coin.
  text->SpriteList = {nullptr, SolidSprite("coin", Color::Yellow(), 8, 4)};
  text->SetText("Pay <quad sprite=coin size=30 /> or <quad sprite=gem size=30 /> now");
  EXPECT_NEAR(CountPixels(DrawFrame(), {0, 0, 320, 80}, Color::Yellow()), 27 * 14, 45);

  const auto coin = text->GetTransform()->GetChild(0)->GetRectTransform();
  // Four characters, "Pay" and the space, stand before the tag, and its first character carries
  // the quad.
  const auto quad = text->Generator().Quads().subspan(4 * 4, 4);
  // The width is twice the height, as in the 8 by 4 sprite.
  EXPECT_TRUE(Near(coin->SizeDelta(), {27.158f, 13.579f}, 0.01f));
  EXPECT_TRUE(Near(coin->LocalPosition(), quad[3].Position + Vector3{0, 8 - 13.579f / 2}, 0.01f));
  // Two opposite corners coincide, so the placeholder's own glyph is drawn without any area under
  // the coin.
  EXPECT_EQ(text->GetCanvasRenderer()->GetMesh().Vertices[4 * 4 + 2].Position, quad[0].Position);
  EXPECT_EQ(text->GetComponentsInChildren<Image>().size(), 1u);

  text->SetText("Free");
  EXPECT_EQ(text->GetComponentsInChildren<Image>().size(), 0u);
  // Unused images are deactivated but kept for the next text.
  EXPECT_EQ(text->GetTransform()->ChildCount(), 2);
}

}  // namespace
}  // namespace RQFrame
