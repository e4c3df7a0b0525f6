#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/containers/Bytes.h"
#include "base/containers/Slice.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Bytes to text, and numbers to bytes. A range outside its array throws `OutOfRangeError`. Any thread.
struct ByteHelper {
  /// Two upper-case digits for each byte.
  static std::string ToHex(uint8_t b) { return ToHex(ByteView(&b, 1)); }
  static std::string ToHex(ByteView bytes);
  static std::string ToHex(ByteView bytes, int offset, int count) { return ToHex(Slice(bytes, offset, count)); }
  /// Each byte in a number format, such as "x2".
  static std::string ToHex(ByteView bytes, std::string_view format);

  /// The default encoding is UTF-8, so these four are alike. What does not decode becomes U+FFFD.
  static std::string ToStr(ByteView bytes) { return Utf8ToStr(bytes); }
  static std::string ToStr(ByteView bytes, int index, int count) { return Utf8ToStr(bytes, index, count); }
  static std::string Utf8ToStr(ByteView bytes);
  static std::string Utf8ToStr(ByteView bytes, int index, int count) { return Utf8ToStr(Slice(bytes, index, count)); }

  /// Writes as many bytes as `num` is wide, the least significant first.
  template <std::integral Integer>
  static void WriteTo(std::span<uint8_t> bytes, int offset, Integer num) {
    auto bits = static_cast<uint64_t>(num);
    for (uint8_t& byte : Slice(bytes, offset, sizeof num)) {
      byte = static_cast<uint8_t>(bits);
      bits >>= 8;
    }
  }
};

}  // namespace RQFrame
