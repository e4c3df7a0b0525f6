#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Scalar.h"
#include "foundation/Vocabulary.h"

// What the action library's value types share: hashing, text, and integer arithmetic that cannot overflow.

namespace RQAction {

/// These wrap around at 32 bits.
constexpr int WrappingAdd(int a, int b) { return static_cast<int>(int64_t{a} + b); }
constexpr int WrappingSubtract(int a, int b) { return static_cast<int>(int64_t{a} - b); }
constexpr int WrappingMultiply(int a, int b) { return static_cast<int>(int64_t{a} * b); }

/// Drops the fraction and keeps the low eight bits: 300 gives 44 and -1 gives 255.
constexpr uint8_t WrapToByte(float value) { return static_cast<uint8_t>(TruncateToInt<int64_t>(value)); }

/// The sum of the fields' hashes. The two zeros, being equal, hash alike.
constexpr int HashOfFloats(std::initializer_list<float> fields) {
  int sum = 0;
  for (const float field : fields) sum = WrappingAdd(sum, field == 0 ? 0 : std::bit_cast<int>(field));
  return sum;
}

constexpr int HashOfInts(std::initializer_list<int> fields) {
  int hash = 17;
  for (const int field : fields) hash = WrappingAdd(WrappingMultiply(hash, 23), field);
  return hash;
}

/// The numbers with `separator` between them.
std::string JoinFields(std::span<const float> fields, std::string_view separator);

/// "{X:1 Y:2}" for two fields, and so on up to W.
std::string AxesText(std::span<const float> fields);

/// Reads back the numbers that were put into `format`, a text with "{0}", "{1}"... in order. Throws `FormatError`.
void ScanFields(std::string_view text, std::string_view format, std::initializer_list<float*> fields);

}  // namespace RQAction
