/*
 * Computes CRC-32 over memory, over a running sequence of pieces, and over files, where large ones
 * are split and the slices' digests joined. Between pieces `value_` holds the complement of the
 * digest, which is the form that the byte-wise table step needs.
 */
#include "foundation/files/CRC.h"

#include <zlib.h>

#include <algorithm>
#include <future>

#include "base/containers/Slice.h"
#include "base/crypto/Crc32.h"
#include "base/io/FileStream.h"
#include "base/io/Files.h"

namespace RQFrame {
namespace {

constexpr int64_t kSmallestSlice = 32 << 20;
constexpr int64_t kMostSlices = 4;

// Opens its own stream, so slices read at the same time share no file position.
uint32_t DigestOfSlice(const std::filesystem::path& path, int64_t offset, int64_t length) {
  FileStream file(path);
  if (offset > 0) file.SetPosition(offset);
  uint32_t digest = 0;
  file.ReadBlocks([&digest](ByteView block) { digest = Crc32(block, digest); }, length);
  return digest;
}

}  // namespace

// `constinit` has the table ready before any dynamic initialiser runs. Entry 128 is shifted down
// to 1 by seven steps, and the eighth turns it into 0xEDB88320.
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

uint32_t CRC::DigestOfFile(const std::filesystem::path& path) {
  const int64_t length = FileLength(path);
  // A file under 64 MiB gives a count below 2 and is read in one pass; 100 MiB gives 3 slices, and
  // 128 MiB or more gives 4.
  const int64_t count = std::min(length / kSmallestSlice, kMostSlices);
  if (count < 2) return DigestOfSlice(path, 0, INT64_MAX);

  // The first slice is this thread's, and takes the odd bytes.
  const int64_t size = length / count;
  // The other slices are then exactly `size` long, which the joining below relies on. 104857600
  // bytes in 3 slices give a size of 34952533 and a first slice of 34952534.
  const int64_t first_size = size + length % count;
  // If this thread's slice throws, the futures' destructors still wait for their threads.
  std::vector<std::future<uint32_t>> others;
  for (int64_t offset = first_size; offset < length; offset += size) {
    others.push_back(std::async(std::launch::async, DigestOfSlice, path, offset, size));
  }
  uint32_t digest = DigestOfSlice(path, 0, first_size);
  // Joining depends on order, so the digests are taken in file order, each with the length of the
  // right-hand part. `get` rethrows what a slice's thread threw.
  for (auto& other : others) digest = static_cast<uint32_t>(crc32_combine(digest, other.get(), size));
  return digest;
}

void CRC::Update(ByteView data, uint32_t offset, uint32_t size) { Update(Slice(data, offset, size)); }

// `Crc32` takes and returns finished digests, so the result is inverted again for storage.
void CRC::Update(ByteView data) { value_ = ~Crc32(data, GetDigest()); }

}  // namespace RQFrame
