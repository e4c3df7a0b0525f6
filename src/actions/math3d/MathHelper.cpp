/*
 * Evaluates spline curves, wraps angles and blends integers, and keeps the latest sine and cosine
 * so that asking again for the same angle costs only a comparison.
 */
#include "actions/math3d/MathHelper.h"

#include <cstdint>

namespace RQAction {
namespace {

// Each function passed in gets its own pair of statics, so sine and cosine do not displace each
// other's answer. Nothing locks them.
template <float (*function)(float)>
float Remembered(float angle) {
  static float last_angle = 0.0f;
  static float last_value = function(0.0f);
  if (angle != last_angle) {
    last_angle = angle;
    last_value = function(angle);
  }
  return last_value;
}

}  // namespace

float MathHelper::CatmullRom(float a, float b, float c, float d, float amount) {
  const float square = amount * amount;
  const float cube = square * amount;
  return 0.5f * (2 * b + (c - a) * amount + (2 * a - 5 * b + 4 * c - d) * square + (3 * b - a - 3 * c + d) * cube);
}

float MathHelper::Hermite(float from, float from_tangent, float to, float to_tangent, float amount) {
  // The ends come back exactly, without rounding from the polynomial.
  if (amount == 0) return from;
  if (amount == 1) return to;
  const float square = amount * amount;
  const float cube = square * amount;
  return (2 * from - 2 * to + to_tangent + from_tangent) * cube +
         (3 * to - 3 * from - 2 * from_tangent - to_tangent) * square + from_tangent * amount + from;
}

float MathHelper::WrapAngle(float radians) {
  // The remainder is taken from the nearest multiple, so 1.5 Pi gives -0.5 Pi. The checks below
  // turn -Pi into Pi.
  const auto rest = static_cast<float>(std::remainder(double{radians}, double{TwoPi}));
  if (rest <= -Pi) return rest + TwoPi;
  return rest > Pi ? rest - TwoPi : rest;
}

float CCMathHelper::Sin(float radians) { return Remembered<Precise::Sin>(radians); }

float CCMathHelper::Cos(float radians) { return Remembered<Precise::Cos>(radians); }

int CCMathHelper::Lerp(int from, int to, float amount) {
  // Widened to 64 bits because the difference can overflow an int, as from -2000000000 to
  // 2000000000.
  return TruncateToInt(static_cast<float>(from) + static_cast<float>(int64_t{to} - from) * amount);
}

}  // namespace RQAction
