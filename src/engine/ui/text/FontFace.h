#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "base/containers/Bytes.h"

struct FT_FaceRec_;

namespace Engine {

/// A character drawn at one size. Lengths are pixels.
struct GlyphPicture {
  float Advance = 0.0f;
  /// The picture's top left corner, from the pen on the baseline.
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  /// Row by row, from the top.
  std::vector<uint8_t> Coverage;
};

/// One typeface with outlines, read by FreeType. Main thread only.
class FontFace {
 public:
  /// Both throw `FormatError` for anything that is not a scalable font.
  explicit FontFace(Bytes file);
  explicit FontFace(const std::filesystem::path& path);

  bool HasCharacter(char32_t character) const;
  /// A character that the face lacks gives its sign for a missing one.
  GlyphPicture Draw(char32_t character, int pixel_size, bool bold) const;

  /// How far a line reaches above and below its baseline, as fractions of the font size.
  float Ascent() const;
  float Descent() const;

  size_t FileSize() const { return file_.size(); }

 private:
  struct Closer {
    void operator()(FT_FaceRec_* face) const;
  };

  void Adopt(int error, FT_FaceRec_* face);

  Bytes file_;  // which the face reads from, so it goes last
  std::unique_ptr<FT_FaceRec_, Closer> face_;
};

}  // namespace Engine
