/*
 * Computes easing curves as pure functions of the progress, with no state between calls. The
 * file-local helpers supply the pieces that several curves share: a power of two, one parabola of
 * a bounce, and a sine wave. The in-out curves squeeze an accelerating half and a decelerating
 * half into 0..1, so any change to one half must keep the two meeting in the middle.
 */
#include "actions/math/CCEaseMath.h"

#include "actions/math3d/MathHelper.h"

namespace RQAction {
namespace {

float PowerOfTwo(float exponent) { return Precise::Pow(2, exponent); }

float BounceArc(float from_lowest, float lowest) { return 7.5625f * from_lowest * from_lowest + lowest; }

// The shift by a quarter period makes the wave -1 at time 0, which is what lets `ElasticOut` rise
// from 0. The period is a divisor.
float Oscillation(float time, float period) { return Precise::Sin((time - period / 4) * MathHelper::TwoPi / period); }

}  // namespace

// Negative until time is about 0.63: at 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
float CCEaseMath::BackIn(float time) { return time * time * (2.70158f * time - 1.70158f); }

float CCEaseMath::BackOut(float time) {
  const float s = time - 1;
  return s * s * (2.70158f * s + 1.70158f) + 1;
}

float CCEaseMath::BackInOut(float time) {
  const float u = 2 * time;
  if (u < 1) return 0.5f * u * u * (3.5949094f * u - 2.5949094f);
  const float s = u - 2;
  return 0.5f * s * s * (3.5949094f * s + 2.5949094f) + 1;
}

float CCEaseMath::BounceIn(float time) { return 1 - BounceOut(1 - time); }

float CCEaseMath::BounceOut(float time) {
  if (time < 1 / 2.75) return BounceArc(time, 0);
  // 7.5625 is 2.75 squared, so each arc reaches 1 where the next begins. Time 0.5 falls in this
  // arc: 7.5625 * 0.04545^2 + 0.75 is about 0.766.
  if (time < 2 / 2.75) return BounceArc(time - 0.54545456f, 0.75f);
  if (time < 2.5 / 2.75) return BounceArc(time - 0.8181818f, 0.9375f);
  return BounceArc(time - 0.95454544f, 0.984375f);
}

float CCEaseMath::BounceInOut(float time) {
  return time < 0.5f ? 0.5f * BounceIn(2 * time) : 0.5f * BounceOut(2 * time - 1) + 0.5f;
}

float CCEaseMath::SineIn(float time) { return 1 - Precise::Cos(time * MathHelper::PiOver2); }

float CCEaseMath::SineOut(float time) { return Precise::Sin(time * MathHelper::PiOver2); }

float CCEaseMath::SineInOut(float time) { return -0.5f * (Precise::Cos(time * MathHelper::Pi) - 1); }

// Without the test, time 0 would give 2^-10 - 0.001, slightly below 0.
float CCEaseMath::ExponentialIn(float time) { return time == 0 ? 0 : PowerOfTwo(10 * (time - 1)) - 0.001f; }

float CCEaseMath::ExponentialOut(float time) { return time == 1 ? 1 : 1 - PowerOfTwo(-10 * time); }

float CCEaseMath::ExponentialInOut(float time) {
  const float s = 2 * time - 1;
  return s < 0 ? 0.5f * PowerOfTwo(10 * s) : 0.5f * (2 - PowerOfTwo(-10 * s));
}

float CCEaseMath::CubicIn(float time) { return Precise::Pow(time, 3); }

float CCEaseMath::CubicOut(float time) { return Precise::Pow(time - 1, 3) + 1; }

float CCEaseMath::CubicHermite(float time) {
  const float square = time * time;
  const float cube = square * time;
  return -(4 * 0.7f * (cube - 2 * square + time) + 4 * 0.35f * (cube - square));
}

float CCEaseMath::ElasticIn(float time, float period) {
  // The decaying wave does not land exactly on 0 and 1, so the ends are returned as they are.
  if (time == 0 || time == 1) return time;
  return -(PowerOfTwo(10 * (time - 1)) * Oscillation(time - 1, period));
}

float CCEaseMath::ElasticOut(float time, float period) {
  if (time == 0 || time == 1) return time;
  return PowerOfTwo(-10 * time) * Oscillation(time, period) + 1;
}

float CCEaseMath::ElasticInOut(float time, float period) {
  if (time == 0 || time == 1) return time;
  const float s = 2 * time - 1;
  const float wave = Oscillation(s, period == 0 ? 0.3f * 1.5f : period);
  // At s = 0 the wave is -1, so both branches come to 0.5 there.
  return s < 0 ? -0.5f * PowerOfTwo(10 * s) * wave : 0.5f * PowerOfTwo(-10 * s) * wave + 1;
}

}  // namespace RQAction
