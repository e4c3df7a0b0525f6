/*
 * Checks how emoji in a text are swapped for images. convertToDisplayText replaces each known
 * emoji with one wide space and notes its position; a frame later, images are laid over those
 * placeholders at the places the text generator gives. The delay is why tests look at Faces both
 * before and after RunFrames. The canvas scale of 2 makes generator positions twice as large as
 * local ones, hence the divisions by 2.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Content.h"
#include "support/LogCapture.h"
#include "support/media/Gestures.h"
#include "support/media/Images.h"
#include "support/media/Pixels.h"
#include "widgets/text/emoji/RQEmojiText.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class EmojiTest : public testing::Test {
 protected:
  EmojiTest() {
    UseScreen(320, 120);
    const auto canvas = MakeCanvas();
    canvas->GetComponent<Canvas>()->SetScaleFactor(2);
    const auto root = InstantiateJson(R"({"RQEmojiResource": {"imageTemplate": "Face"}, "children": {
      "Face": {"pivot": [0, 1], "active": false, "Image": {}},
      "Line": {"size": [150, 50], "Text": {"FontSize": 16}, "RQEmojiText": {"emojiRes": ".."}}}})",
                                      canvas);
    emoji_ = At<RQEmojiText>(root, "Line");
    // The keys are set against each other: a flag and its first half, a face with and without its
    // variation selector. The last two names are no usable keys, one not hexadecimal and one half
    // of a surrogate pair.
    for (const char* name : {"1f600", "2764", "1f1e8", "1f1e8-1f1f3", "1f600-fe0f", "not hex", "d83d"}) {
      emoji_->emojiRes->sprites.push_back(SolidSprite(name, Color::Yellow()));
    }
  }

  // Lists the sprites of the active images below the line; the template stands beside the line,
  // not under it, and is not counted.
  std::vector<std::string> Faces() const {
    std::vector<std::string> names;
    for (const auto& image : emoji_->GetComponentsInChildren<Image>()) names.push_back(image->GetSprite()->Name());
    return names;
  }

  Handle<RQEmojiText> emoji_;
};

TEST_F(EmojiTest, TheScanTakesTheLongestKeyButNoneOfThreeUnits) {
  std::vector<PosStringTuple> found;
  // The flag takes the longer key of two pairs, the lone half its own. The face with its selector
  // would be three units and is not tried, so the short key wins and the selector stays in the
  // text. The unknown die stays too.
  EXPECT_EQ(emoji_->convertToDisplayText("a 骰 b🇨🇳🇨😀\uFE0F🎲❤", &found), "a 骰 b\u2001\u2001\u2001\uFE0F🎲\u2001");
  // Positions leave out spaces: a, 骰 and b come first, so the flag is at 3. The selector at 6 and
  // the die's two units at 7 and 8 put the heart at 9.
  EXPECT_THAT(found, ElementsAre(PosStringTuple{3, "🇨🇳"}, PosStringTuple{4, "🇨"}, PosStringTuple{5, "😀"},
                                 PosStringTuple{9, "❤"}));
  EXPECT_EQ(emoji_->convertToDisplayText("0123456789", nullptr, 3), "0123");
  // The limit lets index 3 through, as above, but here it would cut the die in half, so the die is
  // dropped whole.
  EXPECT_EQ(emoji_->convertToDisplayText("012🎲", nullptr, 3), "012");
  // Five of the seven names are usable as keys.
  EXPECT_EQ(emoji_->emojiRes->GetSpriteDict().size(), 5u);
}

TEST_F(EmojiTest, AnEmojiAfterSpacesSitsOnItsPlaceholderAFrameLater) {
  emoji_->SetEmojiContent("We all 😀 dice");
  EXPECT_THAT(Faces(), IsEmpty());
  RunFrames();

  const auto label = emoji_->GetTextComponent();
  // Unlike the scan, Quads counts spaces too: seven characters precede the placeholder, at four
  // vertices each. Its first vertex is the top left, so the image extends downwards from there.
  const Vector3 corner = label->GetTransform()->TransformPoint(label->Generator().Quads()[7 * 4].Position / 2);
  const Picture picture = DrawFrame();
  EXPECT_EQ(CountPixels(picture, {corner.x, corner.y - 30, 30, 30}, Color::Yellow()), 30 * 30);
  EXPECT_EQ(CountPixels(picture, {0, 0, 320, 120}, Color::Yellow()), 30 * 30);

  // Two contents within one frame: the old face stays until the frame runs, and then only the
  // latter content counts.
  emoji_->SetEmojiContent("🇨🇳");
  emoji_->SetEmojiContent("❤❤");
  EXPECT_THAT(Faces(), ElementsAre("1f600"));
  RunFrames();
  EXPECT_THAT(Faces(), ElementsAre("2764", "2764"));
}

TEST_F(EmojiTest, EnablingCatchesUpWithWhateverWasMissed) {
  emoji_->SetEmojiContent("😀");
  // Switched off before the frame that would have placed the image, so enabling has to start that
  // work again.
  emoji_->GetSceneObject()->SetActive(false);
  emoji_->GetSceneObject()->SetActive(true);
  RunFrames();
  EXPECT_THAT(Faces(), ElementsAre("1f600"));

  emoji_->SetEnabled(false);
  emoji_->SetEmojiContent("plain");
  RunFrames();
  // While disabled, the component leaves its images as they were; the plain text takes effect only
  // after it is enabled.
  EXPECT_THAT(Faces(), ElementsAre("1f600"));
  emoji_->SetEnabled(true);
  RunFrames();
  EXPECT_THAT(Faces(), IsEmpty());
}

TEST_F(EmojiTest, AnEmojiWithoutAQuadGoesToTheLastVertexOrIsLogged) {
  const LogCapture log;
  const auto label = emoji_->GetTextComponent();
  // A disabled label generates no vertices, so there is nowhere to place the face. It is shown all
  // the same and the failure is logged once.
  label->SetEnabled(false);
  emoji_->SetEmojiContent("😀");
  RunFrames();
  EXPECT_THAT(Faces(), ElementsAre("1f600"));
  EXPECT_EQ(log.Count("exception:the text has no vertices stack:"), 1);

  label->SetEnabled(true);
  // Five lines of size 16 do not fit into a height of 50, so the last line with the emoji gets no
  // quad.
  emoji_->SetEmojiContent("a\nb\nc\nd\n😀");
  RunFrames();
  EXPECT_EQ(emoji_->GetTransform()->GetChild(0)->LocalPosition(), label->Generator().Vertices().back().Position / 2);
}

}  // namespace
}  // namespace RQFrame
