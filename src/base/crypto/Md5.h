#pragma once

#include <array>

#include "base/containers/Bytes.h"

namespace Engine {

class Stream;

using Md5Digest = std::array<uint8_t, 16>;

Md5Digest Md5(ByteView bytes);

/// Of all that is left in the stream.
Md5Digest Md5(Stream& stream);

}  // namespace Engine
