/*
 * Draws glyphs on demand into one shared texture and remembers where each one went. A lookup that
 * misses has the font's face draw the character, takes a place on a shelf, makes room until one
 * fits, and copies the coverage into the alpha channel. Growth keeps the pixel places but changes
 * the texture coordinates, while a full atlas of the largest size is emptied. Either way
 * `Rearranged` is raised, after which coordinates must be asked for again.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "base/ProcessWide.h"
#include "engine/EngineLog.h"

namespace Engine {
namespace {

constexpr int kFirstSide = 512;
constexpr int kLargestSide = 2048;
/// Transparent pixels between glyphs and along the edges, so that filtering picks up no neighbour.
constexpr int kGap = 2;
constexpr int kShelfHeightStep = 8;
/// White, so that filtering darkens no edge.
constexpr Color32 kEmpty{255, 255, 255, 0};

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() { return ProcessWide<GlyphAtlas>(); }

GlyphAtlas::GlyphAtlas() : texture_(New<Texture2D>(Picture(kFirstSide, kFirstSide, kEmpty))) {
  texture_->SetName("Glyphs");
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  // Bold takes bit 0, a size of at most 500 bits 1 to 9, the character starts at bit 10 and the
  // font at bit 32, so the fields overlap little.
  return key.FontId << 32 ^ uint64_t { key.Character } << 10 ^ static_cast<uint64_t>(key.PixelSize) << 1 ^ key.Bold;
}

Glyph GlyphAtlas::Find(const Font& font, char32_t character, int pixel_size, bool bold) {
  const Key key{font.InstanceId(), character, Clamp(pixel_size, 1, kLargestFontSize), bold};
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // This must come before the entry is stored, since `Add` may empty `glyphs_` to make room.
  const Glyph glyph = Add(font.FaceFor(character).Draw(character, key.PixelSize, bold));
  glyphs_.emplace(key, glyph);
  return glyph;
}

Rect GlyphAtlas::UvOf(const Glyph& glyph) const {
  const auto side = static_cast<float>(texture_->Width());
  // The side is the present one: a place at 128 gives 0.25 in a texture of 512 and 0.125 after it
  // has grown to 1024.
  return Rect::FromMinMax(glyph.Place / side, (glyph.Place + glyph.Box.Size()) / side);
}

Glyph GlyphAtlas::Add(const GlyphPicture& picture) {
  // The limit makes the loop below end: 1024 pixels and the gap round up to a shelf of 1032, which
  // fits an emptied atlas.
  if (picture.Coverage.empty() || std::max(picture.Width, picture.Height) > kLargestSide / 2) {
    return {.Advance = picture.Advance};
  }
  Shelf* shelf = nullptr;
  while (!(shelf = ShelfFor(picture.Width + kGap, picture.Height + kGap))) MakeRoom();
  const int left = std::exchange(shelf->UsedWidth, shelf->UsedWidth + picture.Width + kGap);

  Picture& pixels = texture_->EditPixels();
  auto coverage = picture.Coverage.begin();
  // Coverage starts with the top row, but `y` counts up from the shelf's bottom.
  for (int y = picture.Height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width; ++x) pixels.At(left + x, shelf->Bottom + y).a = *coverage++;
  }
  texture_->Apply();

  const auto real = [](int number) { return static_cast<float>(number); };
  return {.Advance = picture.Advance,
          .Box = {real(picture.Left), real(picture.Top - picture.Height), real(picture.Width), real(picture.Height)},
          .Place = {real(left), real(shelf->Bottom)}};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
  const int side = texture_->Width();
  // A height of 21 becomes 24, so that glyphs of nearly equal height share shelves.
  height = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.Height == height && shelf.UsedWidth + width <= side) return &shelf;
  }
  const int bottom = shelves_.empty() ? kGap : shelves_.back().Bottom + shelves_.back().Height;
  if (bottom + height > side || kGap + width > side) return nullptr;
  // The pointer holds only until another shelf is added.
  return &shelves_.emplace_back(Shelf{bottom, height, kGap});
}

void GlyphAtlas::MakeRoom() {
  const int side = std::min(2 * texture_->Width(), kLargestSide);
  Picture pixels(side, side, kEmpty);
  if (side > texture_->Width()) {
    pixels.Paste(texture_->Pixels(), 0, 0);
  } else {
    glyphs_.clear();
    shelves_.clear();
  }
  texture_->EditPixels() = std::move(pixels);
  CallEachGuarded(Rearranged);
}

}  // namespace Engine
