/*
 * Breaks a text into lines and finds the width and height of each, in pixels. The constructor's
 * steps build on one another: units are styled, each gets a glyph, advances decide where lines
 * end, and the face's measures stack them. ICU is asked for break opportunities only when a line
 * first overflows. Units, glyphs and break flags share one index, so hidden units keep their
 * entries but have no advance.
 */
#include "engine/ui/text/TextLines.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include "base/ProcessWide.h"

namespace Engine {
namespace {

using Role = StyledUnit::Role;

/// A rectangle that was fitted to its text must still hold it after the rounding of units to pixels.
constexpr float kWidthTolerance = 0.05f;
constexpr float kSpacesInTab = 4.0f;
/// The share of a wide blank's box that lies below the baseline, as of an ideograph.
constexpr float kBlankDescent = 0.15f;
constexpr char32_t kObjectReplacement = 0xFFFC;

// Holds an ICU iterator that all texts share. It works on the text set last, so one text must be
// finished with it before the next begins.
struct LineBreaker {
  LineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    Iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) throw NotSupportedError("the rules for breaking lines are missing");
  }

  std::unique_ptr<icu::BreakIterator> Iterator;
};

/// Control characters, joiners and the like have no picture and take no room.
bool IsInvisible(char32_t character) {
  const auto code = static_cast<UChar32>(character);
  return u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace

// The pixel size derives from the scale, which must be initialised first: size 14 at a scale of
// 1.5 gives 21 pixels.
TextLines::TextLines(std::string_view text, const TextSettings& settings)
    : scale_(settings.ScaleFactor),
      pixel_size_(Clamp(RoundToInt(settings.FontSize * double{scale_}), 1, GlyphAtlas::kLargestFontSize)) {
  const auto font = IsAlive(settings.Font) ? settings.Font : Font::Default();
  StyleText(text, settings.RichText, units_);
  glyphs_.reserve(units_.size());
  for (const StyledUnit& unit : units_) {
    glyphs_.push_back(Shape(unit, *font, unit.IsBold || settings.Style == FontStyle::Bold));
  }
  BreakLines(settings.Horizontal == HorizontalOverflow::Wrap ? settings.Area.width * scale_ + kWidthTolerance
                                                             : kInfinity);
  StackLines(font->Face(), settings.LineSpacing);
}

Glyph TextLines::Shape(const StyledUnit& unit, const Font& font, bool bold) const {
  if (unit.Kind == Role::Hidden) return {};
  if (unit.Kind == Role::Placeholder) return {.Advance = PlaceholderHeight(unit) * unit.Aspect};
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  // A tab has a fixed width and does not align to columns.
  if (unit.CodePoint == '\t') return {.Advance = kSpacesInTab * atlas.Find(font, ' ', pixel_size_, bold).Advance};
  return IsInvisible(unit.CodePoint) ? Glyph() : atlas.Find(font, unit.CodePoint, pixel_size_, bold);
}

float TextLines::PlaceholderHeight(const StyledUnit& unit) const {
  return unit.Size > 0.0f ? unit.Size * scale_ : static_cast<float>(pixel_size_);
}

Rect TextLines::BoxOf(size_t unit) const {
  const Glyph& glyph = glyphs_[unit];
  if (units_[unit].Kind == Role::Placeholder) return {0.0f, 0.0f, glyph.Advance, PlaceholderHeight(units_[unit])};
  // Pictures, units without an advance and plain spaces keep their own box. Other blanks, such as
  // a tab, get a box as wide as their advance: at 20 pixels it reaches from 3 below the baseline
  // to 17 above.
  if (glyph.Box.width > 0.0f || glyph.Advance == 0.0f || Is(unit, ' ')) return glyph.Box;
  const auto height = static_cast<float>(pixel_size_);
  return {0.0f, -std::round(height * kBlankDescent), glyph.Advance, height};
}

bool TextLines::Is(size_t unit, char32_t character) const {
  // The role matters because units inside a tag keep their code points: the space in `<quad
  // size=20>` is no space of the text.
  return units_[unit].CodePoint == character && units_[unit].Kind == Role::Character;
}

void TextLines::BreakLines(float width) {
  size_t begin = 0;
  float pen = 0.0f;
  for (size_t unit = 0; unit < units_.size();) {
    const float advance = glyphs_[unit].Advance;
    // Spaces hang over the edge, and a line takes at least one character however narrow it is.
    const bool overflows = pen + advance > width && pen > 0.0f && advance > 0.0f && !Is(unit, ' ');
    if (overflows || Is(unit, '\n')) {
      // A break may lie before the present unit, and the units behind it are then measured again
      // for the next line. A line break belongs to the line that it ends.
      unit = overflows ? FindBreak(begin, unit) : unit + 1;
      AddLine(std::exchange(begin, unit), unit, overflows);
      pen = 0.0f;
    } else {
      pen += advance;
      ++unit;
    }
  }
  // Added even when nothing is left, so an empty text has one line, and a text that ends in a line
  // break has an empty last one.
  AddLine(begin, units_.size(), false);
}

size_t TextLines::FindBreak(size_t begin, size_t overflow) {
  if (may_break_before_.empty()) FindBreakOpportunities();
  while (units_[begin].Kind == Role::Hidden) ++begin;
  // Takes the last opportunity that leaves something visible on the line. A word longer than the
  // line has none and is cut where it overflows.
  for (size_t unit = overflow; unit > begin; --unit) {
    if (may_break_before_[unit]) return unit;
  }
  return overflow;
}

// Tags are left out, so that they do not affect where ICU breaks, and `unit_at` leads from places
// in `shown` back to units. In `foo <b>bar</b>` the break before "bar" is place 4 but unit 7.
void TextLines::FindBreakOpportunities() {
  icu::UnicodeString shown;
  std::vector<size_t> unit_at;
  for (size_t unit = 0; unit < units_.size(); ++unit) {
    if (units_[unit].Kind == Role::Hidden) continue;
    const char32_t character = units_[unit].Kind == Role::Placeholder ? kObjectReplacement : units_[unit].CodePoint;
    shown.append(static_cast<UChar32>(character));
    // Adds one entry for each UTF-16 unit just appended, two for a surrogate pair, all naming the
    // unit where the character starts.
    unit_at.resize(shown.length(), unit);
  }

  may_break_before_.resize(units_.size());
  icu::BreakIterator& breaks = *ProcessWide<LineBreaker>().Iterator;
  breaks.setText(shown);
  for (int place = breaks.next(); place != icu::BreakIterator::DONE && place < shown.length(); place = breaks.next()) {
    may_break_before_[unit_at[place]] = true;
  }
}

void TextLines::AddLine(size_t begin, size_t end, bool is_wrapped) {
  Line& line = lines_.emplace_back(Line{.Begin = begin, .End = end});
  while (is_wrapped && end > begin && (Is(end - 1, ' ') || units_[end - 1].Kind == Role::Hidden)) --end;
  // The line keeps its full range, so trailing spaces still get quads and carets, but at a wrap
  // they do not count towards the width that alignment uses.
  for (size_t unit = begin; unit < end; ++unit) line.Width += glyphs_[unit].Advance;
}

void TextLines::StackLines(const FontFace& face, float spacing) {
  const float ascent = std::round(face.Ascent() * static_cast<float>(pixel_size_));
  const float descent = std::round(face.Descent() * static_cast<float>(pixel_size_));
  // With an ascent of 13, a descent of 3 and a spacing of 1.5, this is 8 pixels. It goes between
  // lines only, so the last bottom does not include it.
  const float leading = std::round((ascent + descent) * (spacing - 1.0f));
  float top = 0.0f;
  for (Line& line : lines_) {
    float tallest = ascent;
    for (size_t unit = line.Begin; unit < line.End; ++unit) {
      // A high placeholder pushes its own line's baseline down, and rounding up keeps baselines on
      // whole pixels.
      if (units_[unit].Kind == Role::Placeholder) tallest = std::max(tallest, std::ceil(BoxOf(unit).height));
    }
    line.Top = top;
    line.Baseline = top + tallest;
    line.Bottom = line.Baseline + descent;
    top = line.Bottom + leading;
  }
}

}  // namespace Engine
