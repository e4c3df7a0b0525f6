/*
 * Checks text from its markup through line breaking and glyph quads to the pixels drawn. WidthOf
 * and Broken use the same font size, so a width measured by the one can serve as the limit for the
 * other. Positions in the text are counted in UTF-16 units, tags included, which is why expected
 * strings keep their tags and mesh indices skip over them.
 */
#include <gmock/gmock.h>

#include "base/text/Utf16.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "support/Frames.h"
#include "support/media/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;

float WidthOf(std::string_view text) {
  return TextGenerator::Measure(text, {.FontSize = 20, .Horizontal = HorizontalOverflow::Overflow}).x;
}

/// The text with a "|" wherever a new line begins.
std::string Broken(std::string_view text, float width, float height = 1000) {
  TextGenerator generator;
  generator.Populate(text, {.FontSize = 20, .Area = {0, 0, width, height}});
  const std::u16string units = ToUtf16(text);
  std::u16string broken;
  // Carets and units run in parallel, with one more caret after the last unit. A caret lower than
  // the one before it starts a line. Text cut off by the height has no carets and is missing from
  // the result.
  for (size_t index = 0; index + 1 < generator.Carets().size(); ++index) {
    if (index > 0 && generator.Carets()[index].y < generator.Carets()[index - 1].y) broken += u'|';
    broken += units[index];
  }
  return ToUtf8(broken);
}

TEST(RichText, HidesOnlyTheTagsThatItKnowsAndThatAreComplete) {
  // Unknown, unclosed, unopened or invalid tags stay visible. Where removing a tag leaves
  // something that looks like another, as in the sixth case, the rest is not read again.
  const std::pair<std::string, std::string> cases[] = {
      {"a<b>b</b><color=#f00>c</color>", "abc"},
      {"<u>a</u>", "<u>a</u>"},
      {"<b>a", "<b>a"},
      {"a</color>", "a</color>"},
      {"<color=nonsense>a</color>", "<color=nonsense>a</color>"},
      {"<<b></b>b>a<<b></b>/b>", "<b>a</b>"},
      {"a<quad size=9 />b", "ab"},
      {"1 < 2 > 0", "1 < 2 > 0"},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<StyledUnit> units;
    StyleText(text, true, units);
    std::string shown;
    for (const StyledUnit& unit : units) {
      // Hidden tags and the quad have units too, but in other roles.
      if (unit.Kind == StyledUnit::Role::Character) AppendCodePoint(shown, unit.CodePoint);
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST(TextGenerator, BreaksLinesBetweenWordsAndIdeographs) {
  // The space at the end of a line does not count towards its width, so "one two" fits exactly.
  EXPECT_EQ(Broken("one two three", WidthOf("one two")), "one two |three");
  EXPECT_EQ(Broken("one two three", WidthOf("one two") - 1), "one |two |three");
  EXPECT_EQ(Broken("aaaaa", WidthOf("aa")), "aa|aa|a");
  // Even without any room a line takes one character, or breaking would never end.
  EXPECT_EQ(Broken("ab", 0), "a|b");
  EXPECT_EQ(Broken("a\n\nb", 100), "a\n|\n|b");
  EXPECT_EQ(Broken("骰子游戏", 60), "骰子游|戏");
  // The full stop may not begin a line, so it takes the character before it along.
  EXPECT_EQ(Broken("骰子游。戏", 60), "骰子|游。戏");
  // The word goes on across the closing tag and moves to the next line as one.
  EXPECT_EQ(Broken("aa <b>b</b>bb", WidthOf("aa bb")), "aa <b>|b</b>bb");
  EXPECT_EQ(Broken("a\nb\nc", 100, 50), "a\n|b\n");
  // The first line stays even when the height is too small for it.
  EXPECT_EQ(Broken("a\nb\nc", 100, 1), "a\n");
}

TEST(Text, HasAQuadForEveryUnitInItsOwnSpaceAndGeneratesPixels) {
  const auto canvas = Spawn<Canvas>();
  canvas->SetScaleFactor(2);
  const auto label = Spawn<Text>("Label", canvas->GetTransform());
  label->GetRectTransform()->SetSizeDelta({400, 100});
  label->SetText("<color=blue>G</color> 🎲<quad size=30 width=2 />");
  RunFrames();

  const auto& mesh = label->GetCanvasRenderer()->GetMesh().Vertices;
  ASSERT_EQ(mesh.size(), 4 * Utf16Length(label->GetText()));
  // Tag characters keep their quads, but these are collapsed to a point.
  EXPECT_EQ(mesh[0].Position, mesh[2].Position);
  // The opening tag is 12 units long, so the letter is unit 12. The closing tag, the space and the
  // die's two units bring the quad tag to unit 24.
  const Vertex* letter = &mesh[4 * 12];
  EXPECT_EQ(letter->Color, (Color32{0, 0, 255}));
  EXPECT_TRUE(letter[0].Position.x < letter[1].Position.x && letter[1].Position.y > letter[2].Position.y);
  // Size 30 with width 2 gives 60 by 30, measured from the lower left corner to the upper right.
  EXPECT_EQ(mesh[4 * 24 + 1].Position - mesh[4 * 24 + 3].Position, (Vector3{60, 30}));

  const auto generated = label->Generator().Vertices();
  EXPECT_EQ(generated.size(), mesh.size() - 4 * 4);
  // The generator works in screen pixels, which are twice the canvas units at this scale factor.
  EXPECT_EQ(generated[4 * 12].Position, letter->Position * 2);
}

TEST(Text, CallsTheDirtyHookAtOnceAndOnlyForAChange) {
  struct Counting : Text {
    int Marks = 0;
    void SetVerticesDirty() override { Text::SetVerticesDirty(), ++Marks; }
  };
  const auto label = Spawn<Counting>();
  // Only the calls below should count, not those made while the label was set up.
  label->Marks = 0;
  label->SetText("a");
  label->SetText("a");
  EXPECT_EQ(label->Marks, 1);
}

TEST(Text, IsDrawnWhereItIsAlignedAndSurvivesAFullAtlas) {
  UseScreen(80, 80);
  const auto label = Spawn<Text>("Label", Spawn<Canvas>()->GetTransform());
  label->GetRectTransform()->SetSizeDelta({80, 80});
  label->SetText("国");
  label->SetFontSize(30);
  label->SetAlignment(Alignment::LowerRight);
  const Picture before = DrawFrame();
  EXPECT_GT(CountPixels(before, {45, 0, 35, 35}, Color::White()), 100);
  EXPECT_EQ(CountPixels(before, {0, 0, 80, 80}, Color::White()), CountPixels(before, {45, 0, 35, 35}, Color::White()));

  int rearrangements = 0;
  GlyphAtlas::Instance().Rearranged += [&] { ++rearrangements; };
  // Thirty glyphs of size 500 overflow the atlas and displace the label's own glyph. The label has
  // to fetch it again, or the last frame would differ from the first.
  for (char32_t index = 0; index < 30; ++index)
    GlyphAtlas::Instance().Find(*Font::Default(), U'啊' + index, 500, false);
  EXPECT_GE(rearrangements, 3);  // it has grown twice and started afresh
  EXPECT_TRUE(DrawFrame() == before);
}

TEST(Font, RefusesBytesThatAreNoFont) { EXPECT_THROW(FontFace(ToBytes("no font")), FormatError); }

}  // namespace
}  // namespace Engine
