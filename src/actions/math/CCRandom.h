#pragma once

#include "foundation/Vocabulary.h"

namespace RQAction {

/// Random numbers from one generator for the whole process, seeded from the clock until `Randomize` is called.
/// Crossed bounds throw `OutOfRangeError`. Main thread only.
struct CCRandom {
  static void Randomize(int seed);

  /// `max` can come up.
  static int GetRandomInt(int min, int max);
  /// Here it cannot; without one it is 2147483647.
  static int Next();
  static int Next(int max);
  static int Next(int min, int max);

  /// In [0, 1).
  static double NextDouble();
  static float GetRandomFloat(float min, float max);
  /// In [0, 1].
  static float Float_0_1();
  /// In [-1, 1).
  static float Float_Minus1_1();
};

}  // namespace RQAction
