/*
 * Keeps a picture's size within its limits, guards access to single pixels, and copies one picture
 * into another with clipping.
 */
#include "engine/graphics/textures/Picture.h"

#include <algorithm>
#include <string>

#include "base/Errors.h"

namespace Engine {

void Picture::CheckSize(int width, int height) {
  // Both limits matter: 16384 by 16384 passes the first but has 2^28 pixels, above the 2^26
  // allowed.
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide || int64_t{width} * height > kMostPixels) {
    throw OutOfRangeError("a picture cannot be " + std::to_string(width) + " by " + std::to_string(height) + " pixels");
  }
}

Picture::Picture(int width, int height, Color32 fill) : width_(width), height_(height) {
  // Must come before the allocation, where a negative side would turn into a huge count.
  CheckSize(width, height);
  pixels_.assign(static_cast<size_t>(width) * height, fill);
}

void Picture::Paste(const Picture& other, int x, int y) {
  const int64_t left = std::max(x, 0);
  const int64_t right = std::min<int64_t>(int64_t{x} + other.width_, width_);
  const int64_t top = std::min<int64_t>(int64_t{y} + other.height_, height_);
  for (int64_t row = std::max(y, 0); row < top && left < right; ++row) {
    // With x = -3, `left` is 0 and copying starts at column 3 of `other`.
    std::copy_n(&other.pixels_[(row - y) * other.width_ + (left - x)], right - left, &pixels_[row * width_ + left]);
  }
}

void Picture::MakeOpaque() {
  for (Color32& pixel : pixels_) pixel.a = 255;
}

size_t Picture::IndexOf(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) throw OutOfRangeError("the pixel lies outside the picture");
  return static_cast<size_t>(y) * width_ + x;
}

}  // namespace Engine
