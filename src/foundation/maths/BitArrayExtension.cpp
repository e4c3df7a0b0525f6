/*
 * Turns up to 32 bits of a BitArray into a signed number through ReadNumber, which both public
 * methods share.
 */
#include "foundation/maths/BitArrayExtension.h"

#include "engine/EngineLog.h"

namespace RQFrame {
namespace {

int32_t ReadNumber(const BitArray& bits, size_t start, size_t length) {
  if (length > 32) {
    EngineLog::Error("must be at most 32 bits long.");
    return 0;
  }
  uint32_t number = 0;
  // Bits 1, 0, 1 give 1 + 4 = 5. A set bit 31 makes the result negative in the cast below.
  for (size_t bit = 0; bit < length && start + bit < bits.size(); ++bit) number |= uint32_t{bits[start + bit]} << bit;
  return static_cast<int32_t>(number);
}

}  // namespace

int32_t BitArrayExtension::ToNumeral(const std::optional<BitArray>& bits) {
  if (bits) return ReadNumber(*bits, 0, bits->size());
  EngineLog::Error("array is nothing.");
  return 0;
}

int32_t BitArrayExtension::GetNumeral(const BitArray& bits, int32_t startIndex, int32_t bitLength) {
  // Tested before the conversion to size_t, which would turn -1 into a huge value.
  if (startIndex < 0 || bitLength < 0) throw OutOfRangeError("a bit's position and count cannot be negative");
  return ReadNumber(bits, startIndex, bitLength);
}

}  // namespace RQFrame
