#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/Vocabulary.h"

namespace RQFrame {

using BitArray = std::vector<bool>;

/// Reads bits as a number, the first bit being the lowest. A null array, or more than 32 bits, gives 0 and an error in
/// the engine's log.
struct BitArrayExtension {
  static int32_t ToNumeral(const std::optional<BitArray>& bits);
  /// Bits past the array's end read as 0. A negative start or length is an `OutOfRangeError`.
  static int32_t GetNumeral(const BitArray& bits, int32_t startIndex, int32_t bitLength);
};

}  // namespace RQFrame
