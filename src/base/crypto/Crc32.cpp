#include "base/crypto/Crc32.h"

#include <libdeflate.h>

namespace Engine {

uint32_t Crc32(ByteView bytes, uint32_t before) {
  // Given a null pointer, libdeflate would start over.
  return bytes.empty() ? before : libdeflate_crc32(before, bytes.data(), bytes.size());
}

}  // namespace Engine
