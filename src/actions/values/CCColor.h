/*
 * Keeps a colour as four bytes and converts it to and from packed words, fractions and vectors.
 * Constructors from numbers narrow through Byte, while arithmetic widens to a vector of byte
 * values and comes back through FromByteValues. The named colours come from one list expanded
 * twice, first to declare them and then to define them.
 */
#pragma once

#include "actions/math3d/CCVector.h"
#include "actions/values/NamedColors.h"

namespace RQAction {

/// A colour that packs into one word, with red in the low byte. Whatever it is given is clamped: integers are byte
/// values and floats are fractions.
class CCColor {
 public:
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
  uint8_t A = 0;

  static const CCColor Transparent, TransparentBlack;
// The value goes unused here, because the class is still incomplete and can't yet be built.
#define RQ_DECLARE_COLOR(Name, rgb) static const CCColor Name;
  RQ_NAMED_COLORS(RQ_DECLARE_COLOR)
#undef RQ_DECLARE_COLOR

  constexpr CCColor() = default;
  // Narrowing to uint8_t keeps the low eight bits, so no masks are needed: 0x80FF4020 gives R 32,
  // G 64, B 255, A 128.
  constexpr explicit CCColor(uint32_t packed) : R(packed), G(packed >> 8), B(packed >> 16), A(packed >> 24) {}
  constexpr CCColor(int r, int g, int b, int alpha = 255) : R(Byte(r)), G(Byte(g)), B(Byte(b)), A(Byte(alpha)) {}
  // The argument type picks the meaning: CCColor(1, 1, 1) is almost black, CCColor(1.0f, 1.0f,
  // 1.0f) is white. 0.5f becomes 127.
  constexpr CCColor(float r, float g, float b, float alpha = 1.0f)
      : R(Byte(r * 255)), G(Byte(g * 255)), B(Byte(b * 255)), A(Byte(alpha * 255)) {}
  // Replaces the alpha and leaves the other channels unscaled.
  constexpr CCColor(CCColor color, int alpha) : CCColor(color.R, color.G, color.B, alpha) {}
  // Byte's result promotes to int, so this reaches the constructor above and doesn't call itself.
  constexpr CCColor(CCColor color, float alpha) : CCColor(color, Byte(alpha * 255)) {}
  constexpr explicit CCColor(CCVector3 rgb) : CCColor(rgb.X, rgb.Y, rgb.Z) {}
  constexpr explicit CCColor(CCVector4 rgba) : CCColor(rgba.X, rgba.Y, rgba.Z, rgba.W) {}

  /// Multiply the colour by its alpha.
  static constexpr CCColor FromNonPremultiplied(CCVector4 rgba) {
    // (1, 0.5, 0, 0.5) turns into (0.5, 0.25, 0, 0.5), stored as 127, 63, 0, 127.
    return CCColor(CCVector4(rgba.XYZ() * rgba.W, rgba.W));
  }
  static CCColor FromNonPremultiplied(int r, int g, int b, int alpha);

  /// `amount` is clamped to 0..1.
  static CCColor Lerp(CCColor from, CCColor to, float amount);
  static CCColor LerpPrecise(CCColor from, CCColor to, float amount);
  /// Scales the alpha too.
  static CCColor Multiply(CCColor color, float scale) { return FromByteValues(color.ByteValues() * scale); }
  CCColor operator*(float scale) const { return Multiply(*this, scale); }

  // Alpha is widened first, because shifting it as an int could run into the sign bit.
  constexpr uint32_t PackedValue() const { return R | G << 8 | B << 16 | uint32_t{A} << 24; }
  constexpr void SetPackedValue(uint32_t packed) { *this = CCColor(packed); }
  CCVector3 ToVector3() const { return ToVector4().XYZ(); }
  CCVector4 ToVector4() const { return ByteValues() / 255.0f; }

  constexpr bool operator==(const CCColor&) const = default;
  constexpr bool Equals(CCColor other) const { return *this == other; }
  constexpr int GetHashCode() const { return static_cast<int>(PackedValue()); }
  std::string ToString() const;

 private:
  // Takes a double, which holds every int and float exactly.
  static constexpr uint8_t Byte(double value) { return TruncateToInt<uint8_t>(value); }
  static CCColor FromByteValues(CCVector4 values);
  CCVector4 ByteValues() const { return CCVector4(R, G, B, A); }
};

inline constexpr CCColor CCColor::Transparent{}, CCColor::TransparentBlack{};
// The list's values have red on top, the reverse of a packed word, so they are split here and not
// passed to the packed constructor: 0xFF8000 gives 255, 128, 0. Alpha takes its default of 255.
#define RQ_DEFINE_COLOR(Name, rgb) inline constexpr CCColor CCColor::Name{(rgb) >> 16, (rgb) >> 8 & 0xFF, (rgb) & 0xFF};
RQ_NAMED_COLORS(RQ_DEFINE_COLOR)
#undef RQ_DEFINE_COLOR

}  // namespace RQAction
