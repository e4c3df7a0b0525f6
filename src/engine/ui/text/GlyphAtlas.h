#pragma once

#include <unordered_map>

#include "base/objects/Delegate.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/ui/text/Font.h"

namespace Engine {

/// A character at one size, in pixels.
struct Glyph {
  float Advance = 0.0f;
  /// What it covers, from the pen on the baseline; empty for a blank.
  Rect Box;
  /// Its lower left corner in the atlas.
  Vector2 Place;
};

/// The one texture that holds the glyphs of all fonts and sizes, so that any texts can be drawn together. It grows as
/// needed, and starts afresh when it is full at its largest. Main thread only.
class GlyphAtlas {
 public:
  static constexpr int kLargestFontSize = 500;

  static GlyphAtlas& Instance();

  GlyphAtlas();

  /// Raised when texture coordinates that were given out have become wrong.
  Multicast<void()> Rearranged;

  /// Draws the character into the atlas if it is not there.
  Glyph Find(const Font& font, char32_t character, int pixel_size, bool bold);
  /// Of a blank, a spot that is always transparent.
  Rect UvOf(const Glyph& glyph) const;

  const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }

 private:
  struct Key {
    uint64_t FontId;
    char32_t Character;
    int PixelSize;
    bool Bold;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  /// A row of glyphs of about one height.
  struct Shelf {
    int Bottom;
    int Height;
    int UsedWidth;
  };

  Glyph Add(const GlyphPicture& picture);
  /// Null when there is no room.
  Shelf* ShelfFor(int width, int height);
  void MakeRoom();

  std::shared_ptr<Texture2D> texture_;
  std::unordered_map<Key, Glyph, KeyHash> glyphs_;
  std::vector<Shelf> shelves_;
};

}  // namespace Engine
