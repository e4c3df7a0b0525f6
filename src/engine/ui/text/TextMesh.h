#pragma once

#include <string>

#include "engine/graphics/drawing/Renderer.h"
#include "engine/ui/text/TextGenerator.h"

namespace Engine {

/// Draws a text in the world, without a canvas. Lines break only where the text has line breaks.
class TextMesh : public Renderer {
 public:
  std::string Text;
  /// Null for the default font.
  std::shared_ptr<Engine::Font> Font;
  /// In pixels of the glyphs; how large they look is up to `UnitsPerPixel`.
  int FontSize = 32;
  float UnitsPerPixel = 0.1f;
  Engine::Color Color = Engine::Color::White();
  /// The point of the text that lies at the object's origin.
  Alignment Anchor = Alignment::UpperLeft;

  TextMesh() { SetSharedMaterial(Material::DefaultText()); }

  std::optional<DrawCall> Shape() const override;

 protected:
  Bounds LocalBounds() const override { return Generate().MeasureBounds(); }

 private:
  /// Sets the text afresh, because its fields and the places of its glyphs may change without notice.
  const Geometry& Generate() const;

  mutable TextGenerator generator_;
  mutable Geometry geometry_;
};

}  // namespace Engine
