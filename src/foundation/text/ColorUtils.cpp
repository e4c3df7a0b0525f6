/*
 * Builds colours from hexadecimal text or from channels out of 255.
 */
#include "foundation/text/ColorUtils.h"

#include "base/text/NumberText.h"

namespace RQFrame {

Color ColorUtils::ToColorFromStringRGBA(std::string_view rgbaVal) {
  const uint64_t bits = ParseHexadecimal(rgbaVal);
  // The cast keeps the lowest eight bits after the shift: "FF8000" gives 255, 128 and 0, and
  // digits further left fall away.
  const auto channel = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
  return ToColor(channel(16), channel(8), channel(0), 1.0f);
}

Color ColorUtils::ToColor(int r, int g, int b, float a) {
  const auto fraction = [](int channel) { return static_cast<float>(channel) / 255.0f; };
  return {fraction(r), fraction(g), fraction(b), a};
}

}  // namespace RQFrame
