#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace Engine {

/// The engine's random numbers: different on each run until a seed is set, and then the same on every machine.
/// Any thread may draw. Not for secrets.
struct Random {
  static void SetSeed(std::uint32_t seed);

  /// In [0, 1].
  static float Value();
  /// In [min, max].
  static float Range(float min, float max);
  /// From `min` towards `max`, which is left out; `min` when they are equal.
  static int Range(int min, int max);

  static Vector3 InsideUnitSphere();
};

}  // namespace Engine
