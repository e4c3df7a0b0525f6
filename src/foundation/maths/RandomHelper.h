#pragma once

#include <cstdint>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Draws from one generator that is seeded from the clock, apart from the engine's. Not for secrets. Any thread.
/// A range with `lower` above `upper` throws `ArgumentError`.
struct RandomHelper {
  /// `upper` is left out; `lower` when the two are equal.
  static int32_t RandomNumber(int32_t lower, int32_t upper);

  static uint64_t RandUInt64();
  static int64_t RandInt64() { return static_cast<int64_t>(RandUInt64()); }

  /// In [0, 1).
  static double RandomDouble();

  /// Normally distributed, with mean `u` and standard deviation `d`.
  static double RandNormalDouble(double u, double d);
  /// Draws until a value lies in [lower, upper], so the range must be one that the distribution reaches.
  static double RandNormalDouble(double u, double d, double lower, double upper);
};

}  // namespace RQFrame
