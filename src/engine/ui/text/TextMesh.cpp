/*
 * Sets a text as quads and scales them from glyph pixels to world units. Drawing and measuring
 * both go through `Generate`, which refills the same mutable geometry, so the pointer in a draw
 * call shows what the latest call made.
 */
#include "engine/ui/text/TextMesh.h"

#include "base/reflection/Register.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {

RQ_CLASS(TextMesh, Renderer)
    .Field("Text", &TextMesh::Text)
    .Field("Font", &TextMesh::Font)
    .Field("FontSize", &TextMesh::FontSize)
    .Field("UnitsPerPixel", &TextMesh::UnitsPerPixel)
    .Field("Color", &TextMesh::Color)
    .Field("Anchor", &TextMesh::Anchor);

std::optional<DrawCall> TextMesh::Shape() const {
  if (Text.empty()) return std::nullopt;
  // Braced initialisers run in order, so the text is populated before the atlas texture is
  // fetched.
  return DrawCall{.Geometry = &Generate(), .Texture = GlyphAtlas::Instance().GetTexture().get()};
}

const Geometry& TextMesh::Generate() const {
  generator_.Populate(Text, {.Font = IsAlive(Font) ? Font : nullptr,
                             .FontSize = FontSize,
                             .Color = Color,
                             .Alignment = Anchor,
                             .Horizontal = HorizontalOverflow::Overflow,
                             .Vertical = VerticalOverflow::Overflow});
  const auto corners = generator_.Quads();
  geometry_.Vertices.assign(corners.begin(), corners.end());
  for (Vertex& vertex : geometry_.Vertices) vertex.Position *= UnitsPerPixel;

  geometry_.Indices.clear();
  // Two triangles for each four corners: the second quad starts at 4 and gives 4, 5, 6 and 6, 7,
  // 4.
  for (uint32_t first = 0; first < corners.size(); first += 4) {
    geometry_.Indices.insert(geometry_.Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  return geometry_;
}

}  // namespace Engine
