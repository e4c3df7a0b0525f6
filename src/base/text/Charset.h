#pragma once

#include <string>
#include <string_view>

#include "base/containers/Bytes.h"

// Text to and from the bytes of a named character set: "utf-8", "gbk", "iso-8859-1". What does not convert becomes a
// replacement character, and an unknown name is an `ArgumentError`.

namespace Engine {

Bytes EncodeText(std::string_view text, const std::string& charset);
std::string DecodeText(ByteView bytes, const std::string& charset);

}  // namespace Engine
