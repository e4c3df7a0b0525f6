/*
 * Decodes hexadecimal text, turns values into text and compares texts that may be absent.
 */
#include "foundation/text/StringHelper.h"

#include "base/crypto/Encodings.h"
#include "base/text/Text.h"
#include "base/text/Utf16.h"

namespace RQFrame {

Bytes StringHelper::HexToBytes(std::string_view hexString) {
  // Checked before decoding, so an odd length is reported as such, with the text in the message.
  if (Utf16Length(hexString) % 2 != 0) {
    throw ArgumentError(Format("The binary key cannot have an odd number of digits: {0}", hexString));
  }
  return FromHex(hexString);
}

std::string StringHelper::MessageToStr(const Value& message) {
  if (message.IsNull()) throw NullReferenceError("The message is null.");
  return message.ToString();
}

int StringHelper::CompareTo(std::optional<std::string_view> a, std::optional<std::string_view> b) {
  // With a text missing, the flags are subtracted: absent against present gives -1, and two absent
  // ones give 0.
  return a && b ? CompareLinguistically(*a, *b) : a.has_value() - b.has_value();
}

}  // namespace RQFrame
