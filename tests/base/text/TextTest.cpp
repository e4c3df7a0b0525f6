/*
 * Checks splitting, joining and replacing, case and order beyond ASCII, and the mapping between
 * UTF-8 bytes and UTF-16 units.
 */
#include <gmock/gmock.h>

#include "base/Errors.h"
#include "base/text/Text.h"
#include "base/text/Utf16.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsAndJoins) {
  EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Split("::a::::b", "::", EmptyPieces::Drop), ElementsAre("a", "b"));
  EXPECT_THAT(Split("", ','), ElementsAre(""));
  // \r\n, \n and \r each end a line, and the final \n adds no empty one.
  EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
  EXPECT_EQ(Join({"", "a", "b"}, ", "), ", a, b");
  // Replaced text isn't searched again.
  EXPECT_EQ(Replace("aaa", "aa", "aaa"), "aaaa");
}

TEST(Text, KnowsOtherScripts) {
  EXPECT_EQ(Trim("\u3000 骰 子\u00A0\n"), "骰 子");
  EXPECT_EQ(ToUpper("é骰я"), "É骰Я");
  EXPECT_EQ(CompareLinguistically("é", "F"), -1);
}

TEST(Utf16, CountsUnits) {
  // The units are a at 0, 骰 at 1, the die at 2 and 3, and b at 4; in bytes the die starts at 4.
  const std::string text = "a骰🎲b";
  EXPECT_EQ(ToUtf16(text), u"a骰🎲b");
  EXPECT_EQ(Utf16Length(text), 5);
  EXPECT_EQ(Utf16IndexOf(text, "b"), 4);
  EXPECT_EQ(Utf16IndexOf(text, "a", 1), -1);
  EXPECT_EQ(ByteOffset(text, 3), 4u) << "the middle of a pair lies at its start";
  EXPECT_EQ(Utf16Substring(text, 2), "🎲b");
  EXPECT_THROW(Utf16Substring(text, 4, 2), OutOfRangeError);
}

TEST(Utf16, BrokenTextBecomesTheReplacementCharacter) {
  EXPECT_EQ(Utf16Substring("🎲", 0, 1), "\uFFFD");
  // The invalid \xFF and the cut-off sequence \xE9\xAA give one replacement character each.
  EXPECT_EQ(ToValidUtf8("a\xFF\xE9\xAA"), "a\uFFFD\uFFFD");
}

}  // namespace
}  // namespace Engine
