#pragma once

#include <cstdint>
#include <span>

#include "foundation/Vocabulary.h"

namespace RQAction {

/// A 128-bit xorshift generator. A seed gives the same numbers on every device, so games may store or share seeds.
/// Upper bounds are left out of their range.
class CCFastRandom {
 public:
  CCFastRandom() : CCFastRandom(SeedFromClock()) {}
  explicit CCFastRandom(int seed) { Reinitialise(seed); }

  static int SeedFromClock();
  /// A generator that has been run for a while: the first numbers of neighbouring seeds are otherwise alike.
  static CCFastRandom Stirred(int seed);

  /// Bits that `NextBool` has drawn and not yet used are kept.
  void Reinitialise(int seed);

  uint32_t NextUInt();
  /// 0 to 2147483647.
  int NextInt() { return static_cast<int>(NextUInt() & 0x7FFFFFFF); }
  /// 0 to 2147483646.
  int Next();
  /// These throw `OutOfRangeError` when the upper bound is below the lower.
  int Next(int upper_bound);
  int Next(int lower_bound, int upper_bound);
  /// In [0, 1).
  double NextDouble() { return REAL_UNIT_INT * NextInt(); }
  void NextBytes(std::span<uint8_t> buffer);
  /// One draw serves 32 calls.
  bool NextBool();

 private:
  static constexpr double REAL_UNIT_INT = 0x1p-31;
  static constexpr double REAL_UNIT_UINT = 0x1p-32;

  uint32_t x_, y_, z_, w_;
  uint32_t bit_buffer_ = 0;
  uint32_t bit_mask_ = 1;
};

}  // namespace RQAction
