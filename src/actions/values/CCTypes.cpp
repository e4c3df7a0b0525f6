/*
 * Turns hue, saturation and value into a red-green-blue colour, with one branch for each sixth of
 * the circle.
 */
#include "actions/values/CCTypes.h"

namespace RQAction {

CCColor4F CCTypes::HSVToColor(float hue, float saturation, float value) {
  const float chroma = saturation * value;
  // Rises from 0 to `chroma` and falls back across each pair of sixths: hue 1.5 with a chroma of
  // 0.8 gives 0.4.
  const float between = chroma * (1 - std::abs(std::fmod(hue, 2.0f) - 1));
  const auto lifted = [&](float r, float g, float b) { return CCColor4F(r, g, b, 1) + (value - chroma); };
  if (hue < 1) return lifted(chroma, between, 0);
  if (hue < 2) return lifted(between, chroma, 0);
  if (hue < 3) return lifted(0, chroma, between);
  if (hue < 4) return lifted(0, between, chroma);
  if (hue < 5) return lifted(between, 0, chroma);
  return lifted(chroma, 0, between);
}

}  // namespace RQAction
