/*
 * Evaluates a curve by finding the two keys around a time and blending them with a cubic. A time
 * outside the keys is first wrapped into their range, or under `Clamp` left as it is and given the
 * nearest end's value. The search relies on `keys` being in order of time, which `AddKey` keeps.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

float Wrapped(float time, float start, float end, WrapMode mode) {
  if (mode == WrapMode::Clamp || start >= end) return time;
  return start + (mode == WrapMode::Loop ? Repeat(time - start, end - start) : PingPong(time - start, end - start));
}

float Between(const Keyframe& left, const Keyframe& right, float time) {
  if (std::isinf(left.outTangent) || std::isinf(right.inTangent)) return left.value;
  const float span = right.time - left.time;
  const float t = (time - left.time) / span;
  const float rest = 1.0f - t;
  // With flat slopes only the first term counts: from 0 to 10 at t = 0.25 it gives 10 * 0.0625 *
  // 2.5 = 1.5625. The second term is 0 at both keys, so slopes bend the curve without moving its
  // ends.
  return LerpUnclamped(left.value, right.value, t * t * (3.0f - 2.0f * t)) +
         span * t * rest * (left.outTangent * rest - right.inTangent * t);
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float start_time, float start_value, float end_time, float end_value) {
  AnimationCurve curve = EaseInOut(start_time, start_value, end_time, end_value);
  // The second key was refused as a duplicate, and the slope would divide by zero.
  if (start_time == end_time) return curve;
  for (Keyframe& key : curve.keys) key.inTangent = key.outTangent = (end_value - start_value) / (end_time - start_time);
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float start_time, float start_value, float end_time, float end_value) {
  AnimationCurve curve;
  curve.AddKey({start_time, start_value});
  curve.AddKey({end_time, end_value});
  return curve;
}

int AnimationCurve::AddKey(Keyframe key) {
  auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
  if (place != keys.end() && place->time == key.time) return -1;
  place = keys.insert(place, key);
  return static_cast<int>(place - keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  const float start = keys.front().time;
  const float end = keys.back().time;
  if (time < start || time > end) time = Wrapped(time, start, end, time < start ? preWrapMode : postWrapMode);

  // The first key strictly later than `time`, so `Between` gets a span above zero.
  const auto right = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (right == keys.begin()) return keys.front().value;
  if (right == keys.end()) return keys.back().value;
  return Between(right[-1], *right, time);
}

}  // namespace Engine
