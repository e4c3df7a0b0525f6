#pragma once

#include "foundation/Vocabulary.h"

namespace RQAction {

/// The easing curves: progress in, reshaped progress out. Back and elastic curves leave 0..1 on the way.
struct CCEaseMath {
  static float BackIn(float time);
  static float BackOut(float time);
  static float BackInOut(float time);

  static float BounceIn(float time);
  static float BounceOut(float time);
  static float BounceInOut(float time);

  static float SineIn(float time);
  static float SineOut(float time);
  static float SineInOut(float time);

  /// Ends at 0.999.
  static float ExponentialIn(float time);
  static float ExponentialOut(float time);
  /// Runs from 2^-11 to 1 - 2^-11.
  static float ExponentialInOut(float time);

  static float CubicIn(float time);
  static float CubicOut(float time);
  /// Swings back, then a little forward, and ends at 0.
  static float CubicHermite(float time);

  /// Only `ElasticInOut` takes a period of 0, for 0.45.
  static float ElasticIn(float time, float period);
  static float ElasticOut(float time, float period);
  static float ElasticInOut(float time, float period);
};

}  // namespace RQAction
