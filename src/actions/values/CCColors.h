#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "actions/math3d/Fields.h"

// The colours that nodes and vertices hold. Where a float becomes a byte it is truncated and wraps around.

namespace RQAction {

class CCColor;
struct CCColor4B;
struct CCColor4F;

/// An opaque colour.
struct CCColor3B {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;

  static const CCColor3B White, Yellow, Blue, Green, Red, Magenta, Black, Orange, Gray;

  CCColor4B AsColor4B(uint8_t alpha = 255) const;
  CCColor4F AsColor4F(float alpha = 1.0f) const;
  operator CCColor() const;

  constexpr bool operator==(const CCColor3B&) const = default;
};

struct CCColor4B {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
  uint8_t A = 0;

  static const CCColor4B White, Yellow, Blue, Green, Red, Magenta, Black, Orange, Gray;

  constexpr CCColor4B() = default;
  constexpr CCColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : R(r), G(g), B(b), A(a) {}
  /// The floats are byte values, not fractions: 0.5 gives 0.
  template <std::floating_point Real>
  constexpr CCColor4B(Real r, Real g, Real b, Real a)
      : CCColor4B(WrapToByte(r), WrapToByte(g), WrapToByte(b), WrapToByte(a)) {}
  constexpr CCColor4B(CCColor3B color) : CCColor4B(color.R, color.G, color.B) {}

  /// `amount` is not clamped.
  static CCColor4B Lerp(CCColor4B from, CCColor4B to, float amount);
  /// Reads "R,G,B,A". Throws `FormatError` or `OverflowError`.
  static CCColor4B Parse(std::string_view text);

  /// Drops the alpha.
  constexpr operator CCColor3B() const { return {R, G, B}; }
  operator CCColor() const;

  constexpr bool operator==(const CCColor4B&) const = default;
  std::string ToString() const;
};

/// Channels in 0..1. Arithmetic with a number leaves the alpha alone.
struct CCColor4F {
  float R = 0.0f;
  float G = 0.0f;
  float B = 0.0f;
  float A = 0.0f;

  constexpr CCColor4F() = default;
  constexpr CCColor4F(float r, float g, float b, float a) : R(r), G(g), B(b), A(a) {}
  constexpr CCColor4F(CCColor3B color) : CCColor4F(color.R / 255.0f, color.G / 255.0f, color.B / 255.0f, 1.0f) {}

  /// `amount` is not clamped.
  static CCColor4F Lerp(CCColor4F from, CCColor4F to, float amount);
  /// Reads "R,G,B,A"; with three numbers, or more than four, the alpha is 1. Throws `FormatError`.
  static CCColor4F Parse(std::string_view text);

  constexpr CCColor4F operator+(float amount) const { return {R + amount, G + amount, B + amount, A}; }
  constexpr CCColor4F operator*(float factor) const { return {R * factor, G * factor, B * factor, A}; }
  constexpr CCColor4F operator/(float divisor) const { return {R / divisor, G / divisor, B / divisor, A}; }

  /// Multiplies the colour by its alpha.
  constexpr operator CCColor3B() const {
    return {WrapToByte(R * A * 255), WrapToByte(G * A * 255), WrapToByte(B * A * 255)};
  }
  operator CCColor() const;

  constexpr bool operator==(const CCColor4F&) const = default;
  constexpr int GetHashCode() const { return HashOfFloats({R, G, B, A}); }
  std::string ToString() const;
};

inline constexpr CCColor3B CCColor3B::White{255, 255, 255};
inline constexpr CCColor3B CCColor3B::Yellow{255, 255, 0};
inline constexpr CCColor3B CCColor3B::Blue{0, 0, 255};
inline constexpr CCColor3B CCColor3B::Green{0, 255, 0};
inline constexpr CCColor3B CCColor3B::Red{255, 0, 0};
inline constexpr CCColor3B CCColor3B::Magenta{255, 0, 255};
inline constexpr CCColor3B CCColor3B::Black{0, 0, 0};
inline constexpr CCColor3B CCColor3B::Orange{255, 127, 0};
inline constexpr CCColor3B CCColor3B::Gray{166, 166, 166};

inline constexpr CCColor4B CCColor4B::White = CCColor3B::White;
inline constexpr CCColor4B CCColor4B::Yellow = CCColor3B::Yellow;
inline constexpr CCColor4B CCColor4B::Blue = CCColor3B::Blue;
inline constexpr CCColor4B CCColor4B::Green = CCColor3B::Green;
inline constexpr CCColor4B CCColor4B::Red = CCColor3B::Red;
inline constexpr CCColor4B CCColor4B::Magenta = CCColor3B::Magenta;
inline constexpr CCColor4B CCColor4B::Black = CCColor3B::Black;
inline constexpr CCColor4B CCColor4B::Orange = CCColor3B::Orange;
inline constexpr CCColor4B CCColor4B::Gray = CCColor3B::Gray;

}  // namespace RQAction
