#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/meshes/Geometry.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/text/Font.h"

namespace Engine {

enum class FontStyle { Normal, Bold };
enum class HorizontalOverflow { Wrap, Overflow };
/// Truncation leaves out the lines that do not fit, but never the first.
enum class VerticalOverflow { Truncate, Overflow };

struct TextSettings {
  /// Null for the default font.
  std::shared_ptr<Engine::Font> Font;
  int FontSize = 14;
  FontStyle Style = FontStyle::Normal;
  Engine::Color Color = Engine::Color::White();
  /// Whether the tags of `StyleText` are understood.
  bool RichText = true;
  float LineSpacing = 1.0f;
  Engine::Alignment Alignment = Engine::Alignment::UpperLeft;
  HorizontalOverflow Horizontal = HorizontalOverflow::Wrap;
  VerticalOverflow Vertical = VerticalOverflow::Truncate;
  /// The rectangle to fill, in units.
  Rect Area;
  /// Pixels for each unit.
  float ScaleFactor = 1.0f;
};

/// Sets a text in lines and makes its quads. Every quad runs top left, top right, bottom right, bottom left, and its
/// positions are pixels: units times the scale factor. Main thread only.
class TextGenerator {
 public:
  /// The size, in units, of the text's lines when they are broken as the settings say and none is left out.
  static Vector2 Measure(std::string_view text, const TextSettings& settings);

  void Populate(std::string_view text, const TextSettings& settings);

  /// Four vertices for each UTF-16 unit, up to where the text is truncated. The quads of tags, spaces and line breaks
  /// have no size, and lie at the pen on the baseline.
  std::span<const Vertex> Quads() const { return quads_; }
  /// The same without the quads of U+0020.
  std::vector<Vertex> Vertices() const;

  /// Where a caret stands before each of those units, and after the last: as high as its line, and of no width.
  std::span<const Rect> Carets() const { return carets_; }
  int LineCount() const { return line_count_; }

 private:
  std::vector<Vertex> quads_;
  std::vector<Rect> carets_;
  std::vector<bool> is_space_;
  int line_count_ = 0;
};

}  // namespace Engine
