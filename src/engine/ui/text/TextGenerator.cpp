/*
 * Places the lines that `TextLines` has broken and turns them into quads and carets. Line heights
 * there run downwards from 0, but positions here run upwards, so they are subtracted from `top`.
 * Measuring counts all lines, while `Populate` first drops those that truncation leaves out and
 * aligns the rest. Quads and space flags grow in step, which `Vertices` relies on.
 */
#include "engine/ui/text/TextGenerator.h"

#include "base/reflection/Register.h"
#include "engine/ui/text/TextLines.h"

namespace Engine {
namespace {

constexpr float kHeightTolerance = 0.05f;

std::span<const TextLines::Line> ShownLines(const TextLines& text, const TextSettings& settings) {
  std::span lines = text.Lines();
  const float room = settings.Area.height * settings.ScaleFactor + kHeightTolerance;
  // Lines go from the end: with bottoms at 17, 34 and 51 and a height of 40, two remain.
  while (settings.Vertical == VerticalOverflow::Truncate && lines.size() > 1 && lines.back().Bottom > room) {
    lines = lines.first(lines.size() - 1);
  }
  return lines;
}

/// A colour tag gives the hue, and the text's own opacity still counts.
Color32 ColorOf(const StyledUnit& unit, Color base) {
  if (!unit.Tint) return Color32::From(base);
  const Color tint = unit.Tint->ToColor();
  // The opacities multiply, so a tag's 0.5 on a text of 0.5 gives 0.25.
  return Color32::From(tint.WithAlpha(tint.a * base.a));
}

void AddQuad(std::vector<Vertex>& quads, Vector2 pen, Rect box, Color32 color, Rect uv) {
  const Vector2 min = pen + box.Min();
  const Vector2 max = pen + box.Max();
  quads.insert(quads.end(), {{{min.x, max.y}, color, {uv.x, uv.YMax()}},
                             {{max.x, max.y}, color, {uv.XMax(), uv.YMax()}},
                             {{max.x, min.y}, color, {uv.XMax(), uv.y}},
                             {{min.x, min.y}, color, {uv.x, uv.y}}});
}

}  // namespace

RQ_ENUM(FontStyle, Normal, Bold);
RQ_ENUM(HorizontalOverflow, Wrap, Overflow);
RQ_ENUM(VerticalOverflow, Truncate, Overflow);

Vector2 TextGenerator::Measure(std::string_view text, const TextSettings& settings) {
  const TextLines set(text, settings);
  // `TextLines` has at least one line even for an empty text, so there is a widest and a last one.
  const float width = std::ranges::max(set.Lines(), {}, &TextLines::Line::Width).Width;
  return Vector2{width, set.Lines().back().Bottom} / settings.ScaleFactor;
}

void TextGenerator::Populate(std::string_view text, const TextSettings& settings) {
  const TextLines set(text, settings);
  const auto lines = ShownLines(set, settings);
  const Rect area =
      Rect::FromMinMax(settings.Area.Min() * settings.ScaleFactor, settings.Area.Max() * settings.ScaleFactor);
  const Vector2 before = SpareRoomBefore(settings.Alignment);
  // Whole pixels from the rectangle's corner, so that glyphs are sharp wherever the rectangle's edges are.
  const float top = area.YMax() - std::round((area.height - lines.back().Bottom) * before.y);

  quads_.clear();
  carets_.clear();
  is_space_.clear();
  line_count_ = static_cast<int>(lines.size());
  for (const TextLines::Line& line : lines) {
    Vector2 pen{area.x + std::round((area.width - line.Width) * before.x), top - line.Baseline};
    const auto add_caret = [&] { carets_.push_back({pen.x, top - line.Bottom, 0.0f, line.Bottom - line.Top}); };
    for (size_t index = line.Begin; index < line.End; ++index) {
      const StyledUnit& unit = set.Units()[index];
      const Glyph& glyph = set.GlyphOf(index);
      add_caret();
      // Texture coordinates are asked for only now, when the whole text has been shaped, so growth
      // of the atlas during shaping does not spoil them.
      AddQuad(quads_, pen, set.BoxOf(index), ColorOf(unit, settings.Color), GlyphAtlas::Instance().UvOf(glyph));
      is_space_.push_back(unit.CodePoint == ' ');
      pen.x += glyph.Advance;
    }
    // The last line gets one more caret, behind its final unit; an empty text thus has one caret
    // and no quads.
    if (&line == &lines.back()) add_caret();
  }
}

std::vector<Vertex> TextGenerator::Vertices() const {
  std::vector<Vertex> vertices;
  for (size_t index = 0; index < quads_.size(); ++index) {
    // Four vertices in a row share one flag.
    if (!is_space_[index / 4]) vertices.push_back(quads_[index]);
  }
  return vertices;
}

}  // namespace Engine
