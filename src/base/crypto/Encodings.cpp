/*
 * Converts bytes to hexadecimal and Base64 text and back. The writers size their text up front;
 * the readers check the form and throw rather than return a partial result.
 */
#include "base/crypto/Encodings.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>

#include "base/Errors.h"
#include "base/text/Text.h"

namespace Engine {
namespace {

std::string ToHex(ByteView bytes, std::string_view digits) {
  std::string text;
  text.reserve(2 * bytes.size());
  // The high half comes first: 0x2F gives digits 2 and 15, "2f".
  for (const uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
  return text;
}

bool IsBase64Digit(char letter) {
  return IsAsciiLetter(letter) || IsAsciiDigit(letter) || letter == '+' || letter == '/';
}

}  // namespace

std::string ToLowerHex(ByteView bytes) { return ToHex(bytes, "0123456789abcdef"); }
std::string ToUpperHex(ByteView bytes) { return ToHex(bytes, "0123456789ABCDEF"); }

Bytes FromHex(std::string_view text) {
  if (text.size() % 2 != 0) throw FormatError("Hexadecimal text has two digits for each byte.");
  Bytes bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = &text[2 * i];
    // Parsing stops at the first letter that is no digit, so "4g" ends one short of the pair's end
    // and is refused.
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2)
      throw FormatError("The text is not hexadecimal.");
  }
  return bytes;
}

std::string ToBase64(ByteView bytes) {
  // Each begun group of 3 bytes takes 4 letters: 4 bytes give (4 + 2) / 3 * 4 = 8. The encoder's
  // closing zero falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  return text;
}

Bytes FromBase64(std::string_view text) {
  std::string packed(text);
  // White space goes first, so that the length check below counts only digits and padding.
  std::erase_if(packed, [](char letter) { return Contains(" \t\r\n", {&letter, 1}); });
  const std::string_view digits = TrimEnd(packed, "=");
  const size_t padding = packed.size() - digits.size();
  if (packed.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, IsBase64Digit)) {
    throw FormatError("The text is not Base64.");
  }
  Bytes bytes(packed.size() / 4 * 3);
  EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), static_cast<int>(packed.size()));
  // The decoder writes a zero byte for each "=": "TQ==" decodes to 3 bytes, of which 1 is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace Engine
