#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

// Helpers for single numbers. None of them has undefined behaviour for any argument.

namespace Engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180.0f); }
constexpr float ToDegrees(float radians) { return radians * (180.0f / kPi); }

/// Unlike `std::clamp` it takes crossed limits: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
/// `t` is clamped to 0..1, here and in the `Lerp` of every other type.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// `value` folded back and forth within 0..length.
float PingPong(float value, float length);
/// The shortest turn between two angles in degrees, in -180..180.
float DeltaAngle(float from, float to);

/// Equal but for rounding: within a millionth of the larger.
bool Approximately(float a, float b);

/// One step of a critically damped spring that reaches `target` in about `smooth_time` and never overshoots.
/// `velocity` is the spring's state, which the caller keeps between steps.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time,
                 float max_speed = kInfinity);

/// Drops the fraction. What does not fit gives the nearest limit, and NaN gives 0.
template <std::integral Integer = int>
constexpr Integer TruncateToInt(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

/// 0.5 gives 0, 1.5 and 2.5 give 2.
template <std::floating_point Real>
Real RoundHalfToEven(Real value) {
  return std::nearbyint(value);
}

inline int RoundToInt(double value) { return TruncateToInt(RoundHalfToEven(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

}  // namespace Engine
