/*
 * Checks text helpers on strings whose UTF-8 bytes, UTF-16 units and displayed characters differ
 * in number. Tables of short inputs cover cutting and filtering. The tests that depend on fonts
 * create a label and compare two ways of reaching the same width or vertices, so no glyph size is
 * written down. Dice and flagged code points stand at the edges where a cut or filter might split
 * or drop the wrong thing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text/Utf16.h"
#include "support/media/Gestures.h"
#include "widgets/text/TextUtil.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST(TextUtil, CutsToADisplayWidthAndNeverInsideAPair) {
  // A Chinese character is 2 wide, so 3 has room for one. The die counts 4: after the letter a it
  // needs 5, and with 3 it is left out whole. Zero and negative widths give an empty text, and
  // INT32_MAX must not overflow the sum.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"abcdef", 4, "abcd"}, {"骰子ab", 3, "骰"}, {"骰子ab", 4, "骰子"}, {"éĀ", 2, "é"}, {"a🎲b", 3, "a"},
      {"a🎲b", 5, "a🎲"},    {"ab", 0, ""},       {"ab", -3, ""},        {"", 3, ""},    {"骰子", INT32_MAX, "骰子"},
  };
  for (const auto& [text, width, cut] : cases) EXPECT_EQ(TextUtil::CutSubstring(text, width), cut) << text << width;

  EXPECT_EQ(TextUtil::GetShortName("骰子", 4), "骰子");
  // The emoji go before the length is judged, so Ann fits into 3 and gets no ellipsis even though
  // one is asked for.
  EXPECT_EQ(TextUtil::CutNickName("🎲Ann🎲", 3, true), "Ann");
  EXPECT_EQ(TextUtil::CutNickName("🎲Anna", 3, true), "Ann…");
  EXPECT_EQ(TextUtil::CutNickName("🎲Anna", 3, false), "Ann");
}

TEST(TextUtil, FiltersKeepTheBoundsOfTheEmojiRanges) {
  // The first and last code points of both ranges stay, 2600 and 26FF, 2700 and 27BF; their inner
  // neighbours go, and so does the die.
  EXPECT_EQ(TextUtil::filterUtf8AndEmoji("aé骰\u2600\u2601\u26FE\u26FF\u2700\u2701\u27BE\u27BF🎲!"),
            "aé骰\u2600\u26FF\u2700\u27BF!");
  // This filter is narrower and keeps 2601. The stray byte FF is not valid UTF-8 and comes out as
  // the replacement character.
  EXPECT_EQ(TextUtil::RemoveEmoji("\u2601🎲\xFF"), "\u2601\uFFFD");
  EXPECT_EQ(TextUtil::ExtractChineseTxt("a骰,\u4DFF子\u9FA6"), "骰子");
}

TEST(TextUtil, SmallConveniences) {
  // Digits are cut, not rounded: 3.999 becomes 3. With no decimals the point goes too, and short
  // numbers are not padded.
  const std::tuple<const char*, int, const char*> numbers[] = {
      {"3.14159", 2, "3.14"}, {"3.999", 0, "3"}, {"3.1", 2, "3.1"}, {"42", 2, "42"}, {"3.", 0, "3"}};
  for (const auto& [number, decimals, cut] : numbers) EXPECT_EQ(TextUtil::cutStringWithN(number, decimals), cut);
  EXPECT_EQ(TextUtil::setStringColorFromBrackets("red", "a{b}c"), "a<color=red>b</color>c");
  // The die is two UTF-16 units but must stay in one piece.
  EXPECT_EQ(TextUtil::splitToSingleWorld("骰🎲a"), "骰\n🎲\na");
  EXPECT_THAT(TextUtil::stringToChineseList("骰a"), ElementsAre("骰", "a"));
}

TEST(TextUtil, FilteredMarkupIsDrawnAsItIsWritten) {
  const auto label = Spawn<Text>("Label", MakeCanvas());
  label->SetSupportRichText(false);
  label->SetText("<color=red>a</color>");
  // Measured with markup switched off, this is the width the tags have as plain letters.
  const float literal = label->PreferredWidth();
  label->SetSupportRichText(true);
  label->SetText(TextUtil::FilterRichText(label->GetText()));
  EXPECT_EQ(label->PreferredWidth(), literal);
}

TEST(TextUtil, FittingGivesWhatRemovingOneCharacterAtATimeWould) {
  const auto label = Spawn<Text>("Label", MakeCanvas());
  for (const std::string text :
       {"The quick brown fox", "骰🎲子🎲骰🎲子🎲", "<b>Hi</b> there, you", "Wide line one\nsecond line"}) {
    for (float width = 0; width < 170; width += 7) {
      label->SetText(text);
      // The slow but plain reference: take one UTF-16 unit off at a time until the text fits. A
      // text that fits at once gets no dots, and at least one unit is kept even at width 0.
      for (int length = Utf16Length(text) - 1; length >= 1 && label->PreferredWidth() > width; --length) {
        label->SetText(text.substr(0, ByteOffset(text, length)) + "...!");
      }
      const std::string expected = label->GetText();
      // The helper is given half the width and two lines, so its budget equals the full width used
      // above: for 70, two lines of 35.
      label->GetRectTransform()->SetSizeDelta({width / 2, 20});
      TextUtil::CutStringByTextWidthAndLineCount(text, label, "!", 2);
      EXPECT_EQ(label->GetText(), expected) << width;
    }
  }
}

TEST(TextUtil, GivesVerticesBeforeAnyRebuild) {
  const auto label = Spawn<Text>("Label", MakeCanvas());
  label->SetText("a b");
  // Asked for before a frame has run, so the helper has to generate the vertices itself.
  const auto vertices = TextUtil::GetTextVerts(label);
  RunFrames();
  // Two letters with four vertices each; the space contributes none.
  ASSERT_EQ(vertices->size(), 8u);
  EXPECT_EQ(vertices->back().Position, label->Generator().Vertices().back().Position);
  EXPECT_FALSE(TextUtil::GetTextVerts(nullptr));
}

}  // namespace
}  // namespace RQFrame
