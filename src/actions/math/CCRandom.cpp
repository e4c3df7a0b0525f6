/*
 * Serves the whole process from one `CCFastRandom`, created and stirred on first use. Every draw
 * moves the same sequence on, so after `Randomize` the results repeat only if the calls come in
 * the same order.
 */
#include "actions/math/CCRandom.h"

#include <algorithm>
#include <cmath>

#include "actions/math/CCFastRandom.h"

namespace RQAction {
namespace {

CCFastRandom& Generator() {
  static CCFastRandom generator = CCFastRandom::Stirred(CCFastRandom::SeedFromClock());
  return generator;
}

}  // namespace

void CCRandom::Randomize(int seed) { Generator() = CCFastRandom::Stirred(seed); }

int CCRandom::GetRandomInt(int min, int max) {
  const int64_t count = int64_t{max} + 1 - min;
  if (count < 0) throw OutOfRangeError("max must be >=min");
  // Scales the 32-bit draw to the count and keeps the upper half. For 1 to 6, a draw of 2^31 gives
  // 3, hence 4.
  return static_cast<int>(min + static_cast<int64_t>(Generator().NextUInt() * static_cast<uint64_t>(count) >> 32));
}

int CCRandom::Next() { return Generator().Next(); }

int CCRandom::Next(int max) { return Generator().Next(max); }

int CCRandom::Next(int min, int max) { return Generator().Next(min, max); }

double CCRandom::NextDouble() { return Generator().NextDouble(); }

float CCRandom::GetRandomFloat(float min, float max) { return min + (max - min) * static_cast<float>(NextDouble()); }

// The largest draws round up to 2^31 as a float, which is how 1 comes up.
float CCRandom::Float_0_1() { return static_cast<float>(Next()) * 0x1p-31f; }

float CCRandom::Float_Minus1_1() {
  // The highest draws would round up to 1.
  return std::min(static_cast<float>(2 * NextDouble() - 1), std::nextafter(1.0f, 0.0f));
}

}  // namespace RQAction
