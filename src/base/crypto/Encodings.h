#pragma once

#include <string>
#include <string_view>

#include "base/containers/Bytes.h"

// Bytes as text and back. The readers throw `FormatError` for text of another form.

namespace Engine {

/// Two digits for each byte.
std::string ToLowerHex(ByteView bytes);
std::string ToUpperHex(ByteView bytes);
Bytes FromHex(std::string_view text);

/// The standard alphabet, padded, on one line. Reading passes over white space.
std::string ToBase64(ByteView bytes);
Bytes FromBase64(std::string_view text);

}  // namespace Engine
