/*
 * Checks matching, replacing and splitting, with match positions given in UTF-16 units and in
 * bytes.
 */
#include <gmock/gmock.h>

#include "base/Errors.h"
#include "base/text/Pattern.h"

namespace Engine {
namespace {

TEST(Pattern, GivesGroupsWithPositionsInUnitsAndBytes) {
  const auto matches = Pattern("<(x)?(.+?)>", {.Singleline = true}).FindAll("🎲<骰\n>é<b>");
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_FALSE(matches[0][1].Success);
  EXPECT_EQ(matches[0][2].Text, "骰\n");
  // The die before the match takes two units but four bytes.
  EXPECT_EQ(std::tuple(matches[0].Index, matches[0].Length, matches[0].Offset), std::tuple(2, 4, 4u));
  EXPECT_EQ(matches[1][2].Index, 8);
  EXPECT_THROW(matches[1][3], OutOfRangeError);
}

TEST(Pattern, ReplacesAndSplits) {
  // $2 gives B, ${1} gives é, $& gives éB and $$ a dollar sign; $7 names no group and stays as
  // written.
  EXPECT_EQ(Pattern("(É)(b)", {.IgnoreCase = true}).Replace("-éB-", "$2${1}$&$$$7"), "-BééB$$7-");
  EXPECT_EQ(Pattern("x*").Replace("骰x子", "-"), "-骰--子-");
  EXPECT_EQ(Pattern(R"([\u4e00-\u9fa5])").Replace("a骰\xFF", "*"), "a*\xFF");
  // A captured separator becomes a piece; an unmatched group adds none.
  EXPECT_THAT(Pattern(" |(,)").Split("a b,c"), testing::ElementsAre("a", "b", ",", "c"));
}

TEST(Pattern, RefusesABadExpression) { EXPECT_THROW(Pattern("(a"), ArgumentError); }

}  // namespace
}  // namespace Engine
