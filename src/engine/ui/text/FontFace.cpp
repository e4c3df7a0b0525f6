/*
 * Wraps a FreeType face: opens it from memory or from a path, checks it, and draws single
 * characters as coverage pictures. Both constructors end in Adopt, so a finished object has a
 * scalable face and the other methods need no check for null. Metrics are given as parts of the
 * font size, while pictures are in pixels.
 */
#include "engine/ui/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "base/Errors.h"
#include "base/ProcessWide.h"

namespace Engine {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
constexpr int kSubpixels = 64;
/// Bold strokes are wider by the font size over this.
constexpr int kBoldDivisor = 24;

struct FreeType {
  FreeType() {
    if (FT_Init_FreeType(&Library) != 0) throw NotSupportedError("FreeType could not be started");
  }

  FT_Library Library = nullptr;
};

void CopyCoverage(const FT_GlyphSlotRec& slot, GlyphPicture& picture) {
  const FT_Bitmap& bitmap = slot.bitmap;
  picture.Left = slot.bitmap_left;
  picture.Top = slot.bitmap_top;
  picture.Width = static_cast<int>(bitmap.width);
  picture.Height = static_cast<int>(bitmap.rows);
  for (int row = 0; row < picture.Height; ++row) {
    // Rows in the bitmap lie pitch bytes apart, which can be more than the width. The copy leaves
    // out the filling, so a row begins at row * Width.
    const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
    picture.Coverage.insert(picture.Coverage.end(), first, first + picture.Width);
  }
}

}  // namespace

FontFace::FontFace(Bytes file) : file_(std::move(file)) {
  FT_Face face = nullptr;
  // FreeType does not copy the memory but goes on reading it, so file_ has to stay unchanged as
  // long as the face is open. Index 0 takes the first face of a collection.
  const int error = FT_New_Memory_Face(ProcessWide<FreeType>().Library, file_.data(), std::ssize(file_), 0, &face);
  Adopt(error, face);
}

FontFace::FontFace(const std::filesystem::path& path) {
  FT_Face face = nullptr;
  const int error = FT_New_Face(ProcessWide<FreeType>().Library, path.c_str(), 0, &face);
  Adopt(error, face);
}

void FontFace::Adopt(int error, FT_Face face) {
  if (error == 0) face_.reset(face);
  // An em of 0 units is refused because Ascent and Descent divide by it. Throwing after the face
  // was stored lets its owner close it.
  if (!face_ || !FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) throw FormatError("not a scalable font");
}

void FontFace::Closer::operator()(FT_Face face) const { FT_Done_Face(face); }

bool FontFace::HasCharacter(char32_t character) const { return FT_Get_Char_Index(face_.get(), character) != 0; }

GlyphPicture FontFace::Draw(char32_t character, int pixel_size, bool bold) const {
  GlyphPicture picture;
  // This and the load below change the face itself although the method is const: the size stays
  // set and the one glyph slot is overwritten by the next load. Two threads must therefore not
  // draw with one face at once. On failure the picture stays empty, with no advance.
  if (FT_Set_Pixel_Sizes(face_.get(), 0, pixel_size) != 0) return picture;
  // Embedded bitmaps are turned off because the bold step and the rendering need an outline.
  if (FT_Load_Char(face_.get(), character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return picture;

  FT_GlyphSlot slot = face_->glyph;
  // At 48 pixels this is 48 * 64 / 24 = 128, or 2 pixels. Characters without an advance, such as
  // combining marks, are not made bolder, so they still take up no width.
  const FT_Pos weight = bold && slot->advance.x > 0 ? pixel_size * kSubpixels / kBoldDivisor : 0;
  // Strokes grow in width only, so bold text keeps its height.
  if (weight > 0) FT_Outline_EmboldenXY(&slot->outline, weight, 0);
  picture.Advance = std::round(static_cast<float>(slot->advance.x + weight) / kSubpixels);
  // A space has no outline points: it keeps its advance and gets no coverage.
  if (slot->outline.n_points > 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) CopyCoverage(*slot, picture);
  return picture;
}

float FontFace::Ascent() const { return static_cast<float>(face_->ascender) / face_->units_per_EM; }

// FreeType counts depths below the baseline as negative, so the sign is turned: -400 of 2000 units
// gives 0.2.
float FontFace::Descent() const { return static_cast<float>(-face_->descender) / face_->units_per_EM; }

}  // namespace Engine
