#pragma once

#include "engine/graphics/materials/Material.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {

/// A typeface for texts, from a ".ttf", ".otf" or ".ttc" file. Characters that it lacks come from the device's own
/// Latin and Chinese fonts.
class Font : public Asset {
 public:
  explicit Font(FontFace face) : face_(std::move(face)) {}

  /// The built-in font, "@engine/Arial.ttf" in content: the device's plain Latin one. `NotSupportedError`, which names
  /// the package, where it is not installed.
  static std::shared_ptr<Font> Default();

  /// What a text with this font is drawn with unless it has a material of its own.
  std::shared_ptr<Material> GetMaterial() const { return Material::DefaultText(); }

  const FontFace& Face() const { return face_; }
  /// The first face that has the character; the font's own when none has.
  const FontFace& FaceFor(char32_t character) const;

  int64_t MemorySize() const override { return static_cast<int64_t>(face_.FileSize()); }

 private:
  FontFace face_;
};

}  // namespace Engine
