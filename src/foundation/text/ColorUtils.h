#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Colours from the forms in which designers write them.
struct ColorUtils {
  /// An opaque colour from hexadecimal digits without a prefix, of which the last six count: "FF8000" is orange.
  /// Throws `FormatError` for any other text.
  static Color ToColorFromStringRGBA(std::string_view rgbaVal);

  /// Red, green and blue are out of 255, and are not clamped.
  static Color ToColor(int r, int g, int b, float a);
};

}  // namespace RQFrame
