#include "foundation/files/CRC.h"

#include "base/Slice.h"
#include "base/crypto/Crc32.h"

namespace RQFrame {

constinit const std::array<uint32_t, 256> CRC::Table = [] {
  constexpr uint32_t kReflectedPolynomial = 0xEDB88320;
  std::array<uint32_t, 256> table{};
  for (uint32_t byte = 0; byte < table.size(); ++byte) {
    uint32_t entry = byte;
    for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? kReflectedPolynomial : 0);
    table[byte] = entry;
  }
  return table;
}();

uint32_t CRC::CalculateDigest(ByteView data, uint32_t offset, uint32_t size) {
  return Crc32(Slice(data, offset, size));
}

bool CRC::VerifyDigest(uint32_t digest, ByteView data, uint32_t offset, uint32_t size) {
  return CalculateDigest(data, offset, size) == digest;
}

void CRC::Update(ByteView data, uint32_t offset, uint32_t size) { Update(Slice(data, offset, size)); }

void CRC::Update(ByteView data) { value_ = ~Crc32(data, GetDigest()); }

}  // namespace RQFrame
