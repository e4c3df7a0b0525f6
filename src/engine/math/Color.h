#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Scalar.h"

namespace Engine {

/// A colour with channels in 0..1, not premultiplied. `Color{r, g, b}` is opaque.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
  static constexpr Color White() { return {1, 1, 1}; }
  static constexpr Color Red() { return {1, 0, 0}; }
  static constexpr Color Green() { return {0, 1, 0}; }
  static constexpr Color Blue() { return {0, 0, 1}; }
  static constexpr Color Yellow() { return {1, 1, 0}; }
  static constexpr Color Cyan() { return {0, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1}; }

  static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
  static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// As in "RGBA(1.000, 0.500, 0.000, 1.000)".
  std::string ToString() const;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color& operator*=(Color other) { return *this = *this * other; }
};

/// A colour with a byte for each channel, as pixels and vertices store it. `Color32{r, g, b}` is opaque.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  /// Clamps each channel and rounds it to the nearest byte.
  static constexpr Color32 From(Color color) {
    const auto byte = [](float channel) { return TruncateToInt<std::uint8_t>(channel * 255.0f + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  static constexpr Color32 Lerp(Color32 from, Color32 to, float t) {
    return From(Color::Lerp(from.ToColor(), to.ToColor(), t));
  }

  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  /// As in "RGBA(255, 128, 0, 255)".
  std::string ToString() const;

  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace Engine
