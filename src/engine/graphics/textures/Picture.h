#pragma once

#include <span>
#include <vector>

#include "base/containers/Bytes.h"
#include "engine/math/Color.h"

namespace Engine {

/// Pixels in memory, as a plain value for any thread. (0, 0) is the bottom left corner.
class Picture {
 public:
  static constexpr int kLongestSide = 16384;
  static constexpr int64_t kMostPixels = int64_t{1} << 26;

  /// Throws `OutOfRangeError` unless each side is at least 1 and the size is within the limits above.
  static void CheckSize(int width, int height);

  Picture() = default;
  Picture(int width, int height, Color32 fill = {0, 0, 0, 0});

  /// Reads a PNG or JPEG file. Throws `FormatError` for one that is cut, damaged or too large.
  static Picture Decode(ByteView file);
  /// The file has an alpha channel only if some pixel needs one.
  Bytes EncodeToPng() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Row by row, from the bottom.
  std::span<Color32> Pixels() { return pixels_; }
  std::span<const Color32> Pixels() const { return pixels_; }
  /// Throws `OutOfRangeError` outside the picture.
  Color32& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
  Color32 At(int x, int y) const { return pixels_[IndexOf(x, y)]; }

  /// Replaces pixels by those of `other`, whose bottom left corner comes to (x, y). What does not fit is left out.
  void Paste(const Picture& other, int x, int y);
  void MakeOpaque();

  bool operator==(const Picture&) const = default;

 private:
  size_t IndexOf(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace Engine
