/*
 * Does colour arithmetic on channels held as floats in 0..255, then narrows each back to a byte
 * through Byte.
 */
#include "actions/values/CCColor.h"

#include "base/text/Format.h"

namespace RQAction {

CCColor CCColor::FromNonPremultiplied(int r, int g, int b, int alpha) {
  // The product is taken in double so that large arguments can't overflow an int. A channel of 200
  // at alpha 128 gives 100.39, stored as 100.
  const auto scaled = [alpha](int channel) -> int { return Byte(static_cast<double>(channel) * alpha / 255); };
  return {scaled(r), scaled(g), scaled(b), alpha};
}

CCColor CCColor::Lerp(CCColor from, CCColor to, float amount) {
  return FromByteValues(CCVector4::Lerp(from.ByteValues(), to.ByteValues(), Clamp01(amount)));
}

CCColor CCColor::LerpPrecise(CCColor from, CCColor to, float amount) {
  return FromByteValues(CCVector4::LerpPrecise(from.ByteValues(), to.ByteValues(), Clamp01(amount)));
}

// The outer braces are added outside the format, where braces mark placeholders.
std::string CCColor::ToString() const { return "{" + Format("R:{0} G:{1} B:{2} A:{3}", R, G, B, A) + "}"; }

CCColor CCColor::FromByteValues(CCVector4 values) {
  return {Byte(values.X), Byte(values.Y), Byte(values.Z), Byte(values.W)};
}

}  // namespace RQAction
