#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "base/containers/Bytes.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The standard CRC-32, fed piece by piece. A range outside its array throws `OutOfRangeError`.
class CRC {
 public:
  static const std::array<uint32_t, 256> Table;

  static uint32_t CalculateDigest(ByteView data, uint32_t offset, uint32_t size);
  static bool VerifyDigest(uint32_t digest, ByteView data, uint32_t offset, uint32_t size);
  /// Of a whole file. One of many megabytes is read in slices side by side, on threads that end before this returns.
  static uint32_t DigestOfFile(const std::filesystem::path& path);

  /// Starts over.
  void Init() { *this = {}; }

  void UpdateByte(uint8_t b) { value_ = Table[(value_ ^ b) & 0xFF] ^ (value_ >> 8); }
  void Update(ByteView data, uint32_t offset, uint32_t size);
  void Update(ByteView data);

  /// Of all that was fed so far; feeding may go on.
  uint32_t GetDigest() const { return ~value_; }

 private:
  uint32_t value_ = 0xFFFFFFFF;
};

}  // namespace RQFrame
