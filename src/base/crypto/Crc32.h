#pragma once

#include <cstdint>

#include "base/containers/Bytes.h"

namespace Engine {

/// The CRC-32 of zip and PNG. To go on over further bytes, pass the result so far as `before`.
uint32_t Crc32(ByteView bytes, uint32_t before = 0);

}  // namespace Engine
