#pragma once

#include "base/containers/Bytes.h"

// Single DES in CBC mode with PKCS#7 padding, for peers that speak nothing better. `key` and `vector` (the
// initialisation vector) are 8 bytes each; any other size throws `ArgumentError`.

namespace Engine {

Bytes DesEncrypt(ByteView plain, ByteView key, ByteView vector);

/// Throws `FormatError` when the length or the padding is wrong, as it nearly always is under the wrong key.
Bytes DesDecrypt(ByteView cipher, ByteView key, ByteView vector);

}  // namespace Engine
