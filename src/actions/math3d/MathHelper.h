#pragma once

#include <cmath>

#include "engine/math/Scalar.h"
#include "foundation/Vocabulary.h"

namespace RQAction {

/// The action library works these out in double precision and rounds back, so that every device gets the same float.
namespace Precise {
inline float Sin(float radians) { return static_cast<float>(std::sin(double{radians})); }
inline float Cos(float radians) { return static_cast<float>(std::cos(double{radians})); }
inline float Tan(float radians) { return static_cast<float>(std::tan(double{radians})); }
inline float Asin(float sine) { return static_cast<float>(std::asin(double{sine})); }
inline float Acos(float cosine) { return static_cast<float>(std::acos(double{cosine})); }
inline float Atan2(float y, float x) { return static_cast<float>(std::atan2(double{y}, double{x})); }
inline float Pow(float base, float exponent) { return static_cast<float>(std::pow(double{base}, double{exponent})); }
}  // namespace Precise

/// Scalar functions of the action library. No `amount` is clamped unless the function says so.
struct MathHelper {
  static constexpr float E = 2.7182817f;
  static constexpr float Log10E = 0.4342945f;
  static constexpr float Log2E = 1.442695f;
  static constexpr float Pi = 3.1415927f;
  static constexpr float PiOver2 = 1.5707964f;
  static constexpr float PiOver4 = 0.7853982f;
  static constexpr float TwoPi = 6.2831855f;

  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  /// `min` wins when the limits are crossed.
  static constexpr float Clamp(float value, float min, float max) { return Max(min, Min(max, value)); }
  static constexpr int Clamp(int value, int min, int max) { return Max(min, Min(max, value)); }
  static float Distance(float a, float b) { return std::abs(a - b); }

  static constexpr float Lerp(float from, float to, float amount) { return LerpUnclamped(from, to, amount); }
  /// Exactly `to` at 1, however far apart the two are.
  static constexpr float LerpPrecise(float from, float to, float amount) { return (1 - amount) * from + to * amount; }
  static constexpr float Barycentric(float a, float b, float c, float amount_of_b, float amount_of_c) {
    return a + (b - a) * amount_of_b + (c - a) * amount_of_c;
  }
  /// The curve from `b` to `c`.
  static float CatmullRom(float a, float b, float c, float d, float amount);
  static float Hermite(float from, float from_tangent, float to, float to_tangent, float amount);
  /// Clamps `amount` to 0..1.
  static float SmoothStep(float from, float to, float amount) { return Hermite(from, 0, to, 0, Clamp01(amount)); }

  static constexpr float ToDegrees(float radians) { return static_cast<float>(radians * 57.29577951308232); }
  static constexpr float ToRadians(float degrees) { return static_cast<float>(degrees * 0.017453292519943295); }
  /// Into (-Pi, Pi].
  static float WrapAngle(float radians);
  static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
};

/// Sine and cosine that remember their last answer, and an integer blend. Main thread only.
struct CCMathHelper {
  static float Sin(float radians);
  static float Cos(float radians);
  static constexpr float ToDegrees(float radians) { return MathHelper::ToDegrees(radians); }
  static constexpr float ToRadians(float degrees) { return MathHelper::ToRadians(degrees); }
  /// Truncates the result.
  static int Lerp(int from, int to, float amount);
};

}  // namespace RQAction
