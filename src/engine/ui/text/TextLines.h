#pragma once

#include <vector>

#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextGenerator.h"

namespace Engine {

/// A text with a glyph for each UTF-16 unit, broken into lines. Lengths are pixels.
class TextLines {
 public:
  struct Line {
    /// The units from `Begin` up to `End`, with the spaces or the line break that end the line.
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0.0f;
    /// Distances down from the top of the first line.
    float Top = 0.0f;
    float Baseline = 0.0f;
    float Bottom = 0.0f;
  };

  TextLines(std::string_view text, const TextSettings& settings);

  const std::vector<StyledUnit>& Units() const { return units_; }
  const Glyph& GlyphOf(size_t unit) const { return glyphs_[unit]; }
  /// What a unit's quad covers, from the pen on the baseline. Placeholders and wide blanks have a box but no picture.
  Rect BoxOf(size_t unit) const;
  /// At least one.
  const std::vector<Line>& Lines() const { return lines_; }

 private:
  Glyph Shape(const StyledUnit& unit, const Font& font, bool bold) const;
  float PlaceholderHeight(const StyledUnit& unit) const;
  bool Is(size_t unit, char32_t character) const;

  void BreakLines(float width);
  /// The unit before which the line that starts at `begin` must end, since `overflow` does not fit.
  size_t FindBreak(size_t begin, size_t overflow);
  void FindBreakOpportunities();
  void AddLine(size_t begin, size_t end, bool is_wrapped);
  void StackLines(const FontFace& face, float spacing);

  float scale_;
  int pixel_size_;
  std::vector<StyledUnit> units_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  std::vector<bool> may_break_before_;  // worked out when the first line overflows
};

}  // namespace Engine
