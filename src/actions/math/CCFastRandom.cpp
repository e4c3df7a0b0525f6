/*
 * Produces pseudo-random numbers from four 32-bit words of state. `NextUInt` is the only step that
 * advances them, and the integers, fractions, bytes and booleans are all cut from its draws.
 * Adding or dropping a draw anywhere therefore changes the whole sequence that follows for a given
 * seed.
 */
#include "actions/math/CCFastRandom.h"

#include <bit>
#include <chrono>
#include <climits>

namespace RQAction {

int CCFastRandom::SeedFromClock() {
  // The cast keeps the low 32 bits of the tick count, which repeat after about seven minutes.
  return static_cast<int>(std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(100));
}

CCFastRandom CCFastRandom::Stirred(int seed) {
  CCFastRandom generator(seed);
  for (int i = 0; i < 64; ++i) generator.NextUInt();
  return generator;
}

void CCFastRandom::Reinitialise(int seed) {
  x_ = static_cast<uint32_t>(seed);
  // These are not zero, so even seed 0 avoids the all-zero state, from which xorshift never
  // escapes.
  y_ = 842502087;
  z_ = 3579807591;
  w_ = 273326509;
}

uint32_t CCFastRandom::NextUInt() {
  const uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  return w_ = (w_ ^ (w_ >> 19)) ^ (t ^ (t >> 8));
}

int CCFastRandom::Next() {
  int number = NextInt();
  while (number == INT_MAX) number = NextInt();
  return number;
}

int CCFastRandom::Next(int upper_bound) {
  if (upper_bound < 0) throw OutOfRangeError("upperBound must be >=0");
  return Next(0, upper_bound);
}

int CCFastRandom::Next(int lower_bound, int upper_bound) {
  if (lower_bound > upper_bound) throw OutOfRangeError("upperBound must be >=lowerBound");
  const int64_t range = int64_t{upper_bound} - lower_bound;
  const double fraction = range > INT_MAX ? REAL_UNIT_UINT * NextUInt() : NextDouble();
  // The fraction is below 1, so the upper bound stays out. For bounds -2 and 3, a fraction of 0.5
  // gives an offset of 2 and the result 0.
  return static_cast<int>(lower_bound + static_cast<int64_t>(fraction * static_cast<double>(range)));
}

void CCFastRandom::NextBytes(std::span<uint8_t> buffer) {
  uint32_t word = 0;
  for (size_t i = 0; i < buffer.size(); ++i) {
    word = i % 4 == 0 ? NextUInt() : word >> 8;
    buffer[i] = static_cast<uint8_t>(word);
  }
}

bool CCFastRandom::NextBool() {
  if (bit_mask_ == 1) bit_buffer_ = NextUInt();
  // Rotating 1 gives the top bit, so bits are used from the highest down, and the mask is 1 again
  // after 32 calls.
  bit_mask_ = std::rotr(bit_mask_, 1);
  return (bit_buffer_ & bit_mask_) == 0;
}

}  // namespace RQAction
