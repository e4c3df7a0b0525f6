/*
 * Turns bytes into hexadecimal or UTF-8 text. The header's overloads that take a range slice it
 * first and then end in these functions.
 */
#include "foundation/text/ByteHelper.h"

#include "base/crypto/Encodings.h"
#include "base/text/NumberText.h"
#include "base/text/Utf16.h"

namespace RQFrame {

std::string ByteHelper::ToHex(ByteView bytes) { return ToUpperHex(bytes); }

std::string ByteHelper::ToHex(ByteView bytes, std::string_view format) {
  std::string text;
  for (const uint8_t byte : bytes) text += NumberText(byte, format);
  return text;
}

std::string ByteHelper::Utf8ToStr(ByteView bytes) { return ToValidUtf8(AsText(bytes)); }

}  // namespace RQFrame
