/*
 * Wraps, folds, compares and smooths single floats. Repeat does the wrapping that PingPong and
 * DeltaAngle build on; SmoothDamp keeps its state in the caller's velocity.
 */
#include "engine/math/Scalar.h"

#include <algorithm>

namespace Engine {

// The clamp absorbs rounding, so the result can equal `length`: -1e-9 with length 360 gives 360.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.0f, length); }

// For 5 and length 3, Repeat gives 5 within 0..6, and 3 - |5 - 3| folds it back to 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2.0f) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340, which becomes
  // -20.
  const float turn = Repeat(to - from, 360.0f);
  return turn > 180.0f ? turn - 360.0f : turn;
}

bool Approximately(float a, float b) {
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time, float max_speed) {
  smooth_time = std::max(smooth_time, 1e-4f);
  const float reach = max_speed * smooth_time;
  // Limiting the offset limits the speed: the spring pulls towards current - offset, which is
  // nearer than a distant target.
  const float offset = Clamp(current - target, -reach, reach);

  // The exact solution of the spring's equation: offset(t) = (offset + (velocity + w * offset) * t) * e^(-w * t).
  const float frequency = 2.0f / smooth_time;
  const float decay = std::exp(-frequency * delta_time);
  const float drift = (velocity + frequency * offset) * delta_time;
  const float next = current - offset + (offset + drift) * decay;
  velocity = (velocity - frequency * drift) * decay;

  // A step that reaches or passes the target ends on it with no velocity left, so it cannot swing
  // back.
  const bool arrived = current < target ? next >= target : next <= target;
  if (!arrived) return next;
  velocity = 0.0f;
  return target;
}

}  // namespace Engine
