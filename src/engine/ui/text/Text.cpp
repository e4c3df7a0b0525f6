/*
 * Hands the component's settings to `TextGenerator`, both to measure the text and to fill its
 * mesh. Colour, rectangle and canvas scale are read anew at each use, so results follow the
 * present state.
 */
#include "engine/ui/text/Text.h"

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

/// Has every text rebuilt when the glyphs move, which is too rare to keep a list of texts for.
struct AtlasWatch {
  AtlasWatch() {
    GlyphAtlas::Instance().Rearranged += [] {
      for (const auto& text : Scene::FindAll<Text>()) {
        if (text) text->Graphic::SetVerticesDirty();
      }
    };
  }
};

}  // namespace

RQ_CLASS(Text, Graphic)
    .Property("Text", &Text::GetText, &Text::SetText)
    .Property("Font", &Text::GetFont, &Text::SetFont)
    .Property("FontSize", &Text::FontSize, &Text::SetFontSize)
    .Property("FontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
    .Property("SupportRichText", &Text::SupportRichText, &Text::SetSupportRichText)
    .Property("LineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
    .Property("Alignment", &Text::GetAlignment, &Text::SetAlignment)
    .Property("HorizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
    .Property("VerticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
    .Property("PreferredWidth", &Text::PreferredWidth)
    .Property("PreferredHeight", &Text::PreferredHeight);

float Text::PreferredWidth() const {
  TextSettings settings = GenerationSettings();
  // Without wrapping only line breaks end a line, so the width does not depend on the present
  // rectangle.
  settings.Horizontal = HorizontalOverflow::Overflow;
  return TextGenerator::Measure(DisplayedText(), settings).x;
}

// Lines wrap at the rectangle's present width, so a layout has to settle widths before it asks for
// heights.
float Text::PreferredHeight() const { return TextGenerator::Measure(DisplayedText(), GenerationSettings()).y; }

TextSettings Text::GenerationSettings() const {
  const auto canvas = GetCanvas();
  TextSettings settings = settings_;
  settings.Color = GetColor();
  settings.Area = GetRectTransform()->GetRect();
  // Without a canvas, one unit counts as one pixel.
  settings.ScaleFactor = canvas ? canvas->ScaleFactor() : 1.0f;
  return settings;
}

std::shared_ptr<Texture> Text::MainTexture() const { return GlyphAtlas::Instance().GetTexture(); }

LayoutSizes Text::MeasureLayout(int axis) {
  return {.Min = 0.0f, .Preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

void Text::FillMesh(VertexSet& mesh) {
  // Comes before the glyphs are looked up, so that a rearrangement caused by this very text is
  // noticed too.
  ProcessWide<AtlasWatch>();
  const TextSettings settings = GenerationSettings();
  generator_.Populate(DisplayedText(), settings);
  mesh.AddQuads(generator_.Quads());
  // The generator works in pixels and the mesh in units: at a scale factor of 2, a position of 30
  // becomes 15.
  for (Vertex& vertex : mesh.Vertices()) vertex.Position /= settings.ScaleFactor;
}

}  // namespace Engine
