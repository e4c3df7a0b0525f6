#pragma once

#include <vector>

namespace Engine {

/// A point that a curve passes through, with its slope on either side. An infinite slope makes a step.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  bool operator==(const Keyframe&) const = default;
};

/// What a curve does outside its keys.
enum class WrapMode { Clamp, Loop, PingPong };

/// A function of time: cubic pieces between keys.
struct AnimationCurve {
  /// In order of time.
  std::vector<Keyframe> keys;
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  static AnimationCurve Linear(float start_time, float start_value, float end_time, float end_value);
  static AnimationCurve EaseInOut(float start_time, float start_value, float end_time, float end_value);

  /// Puts the key in its place and returns its index; -1, and no change, when its time is taken.
  int AddKey(Keyframe key);
  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  bool operator==(const AnimationCurve&) const = default;
};

}  // namespace Engine
