/*
 * Compares the markup finders with plain regular expressions that define the expected result. One
 * test feeds both with randomly damaged tags and requires equal matches; the other feeds the
 * finders long text in which no tag is ever completed. Both take their pieces from the same table,
 * so a new syntax entered there gets both checks.
 */
#include <gtest/gtest.h>

#include <random>

#include "widgets/text/Markup.h"

namespace RQFrame {
namespace {

struct Syntax {
  // Under test; it has to agree with Plain on any text, damaged or not.
  std::vector<Match> (*Find)(std::string_view);
  /// The same, written plainly and so with endless backtracking.
  Pattern Plain;
  /// A whole tag, in pieces, and other pieces that get in their way.
  std::vector<std::string> Tag;
  // Chosen to hit the edges of each pattern: a point and a 5 after size 20 still make a number,
  // 20.5, while the point alone does not.
  std::vector<std::string> Noise;
};

// Multiline leaves the dot unable to cross a line break, while Singleline lets it; the line breaks
// among the noise tell the two apart.
std::vector<Syntax> Syntaxes() {
  return {
      {Markup::FindClickLinks,
       Pattern(R"(<u>.+?click\s*=.+?\s*(param|url|msg)\s*=(.+?)>(.*?)<.+?/u>)", {.Multiline = true}),
       {"<u>", "x", "click", "=", "x", "url", "=", "v", ">", "go", "<", "x", "/u>"},
       {"\n", " ", "\n ", "msg", "click", "=", "骰", "param\n=", "click\n="}},
      {Markup::FindAnchors,
       Pattern(R"(<a href=([^>\n\s]+)>(.*?)</a>)", {.Singleline = true}),
       {"<a href=", "x", ">", "go", "</a>"},
       {"\n", " ", "骰"}},
      {Markup::FindNamedQuads,
       Pattern(R"(<quad name=(.+?) size=(\d*\.?\d+%?) width=\d*\.?\d+%? />)", {.Singleline = true}),
       {"<quad name=", "x", " size=", "20", " width=", "1", " />"},
       {"\n", ".", "%", "5"}},
      {Markup::FindSpriteQuads,
       Pattern(R"(<quad sprite=(.+?) size=(\d*\.?\d+%?) />)", {.Singleline = true}),
       {"<quad sprite=", "x", " size=", "20", " />"},
       {"\n", ".", "%", "5"}},
  };
}

// Flattens matches into strings so that a failure prints readably: the offset and whole text
// first, then the text of each group.
std::vector<std::string> Describe(const std::vector<Match>& matches) {
  std::vector<std::string> parts;
  for (const Match& match : matches) {
    parts.push_back(std::to_string(match.Index) + ":" + match.Text);
    for (const Capture& group : match.Groups) parts.push_back(group.Text);
  }
  return parts;
}

TEST(Markup, FindsWhatThePlainPatternsFindInDamagedTags) {
  // The fixed seed makes a failing text come back on the next run.
  std::mt19937 random(1);
  const auto any_of = [&](const std::vector<std::string>& pieces) { return pieces[random() % pieces.size()]; };
  for (const Syntax& syntax : Syntaxes()) {
    size_t found = 0;
    for (int round = 0; round < 3000; ++round) {
      std::string text;
      // Goes through the tag twice, so a text can hold two tags and a match may wrongly stretch
      // from one into the next. A piece is dropped one time in twelve and extras slip in one time
      // in four, leaving many tags whole.
      for (size_t index = 0; index < 2 * syntax.Tag.size(); ++index) {
        if (random() % 12 != 0) text += syntax.Tag[index % syntax.Tag.size()];
        while (random() % 4 == 0) text += any_of(random() % 3 ? syntax.Noise : syntax.Tag);
      }
      const auto matches = syntax.Find(text);
      ASSERT_EQ(Describe(matches), Describe(syntax.Plain.FindAll(text))) << text;
      found += matches.size();
    }
    // Guards the comparison itself: if hardly anything matched, equal empty lists would prove
    // little.
    EXPECT_GT(found, 500u);
  }
}

TEST(Markup, LongUnclosedTagsDoNotExhaustTheSearch) {
  for (const Syntax& syntax : Syntaxes()) {
    std::string text;
    for (int count = 0; count < 3000; ++count) {
      // Leaves off the closing piece, so each of the 3000 openings invites a search to the end of
      // the text, the worst case for backtracking.
      for (const std::string& piece : std::span(syntax.Tag).first(syntax.Tag.size() - 1)) text += piece;
    }
    EXPECT_TRUE(syntax.Find(text + "!>").empty());
  }
}

}  // namespace
}  // namespace RQFrame
