/*
 * Converts between UTF-8 and UTF-16, and translates positions in UTF-16 units to byte offsets and
 * back. Whatever reads UTF-8 here goes through `TakeCodePoint`, so malformed bytes count alike in
 * lengths, offsets and conversions. No position is remembered, so each lookup walks the text from
 * its start.
 */
#include "base/text/Utf16.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "base/Errors.h"
#include "base/containers/Bytes.h"

namespace Engine {
namespace {

int PositionOfByte(std::string_view text, size_t offset) {
  return offset == std::string_view::npos ? -1 : Utf16Length(text.substr(0, offset));
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  // One character takes at most U8_MAX_LENGTH bytes, and the cut keeps the size within the int32_t
  // that the macro counts with.
  const ByteView bytes = AsBytes(text.substr(0, U8_MAX_LENGTH));
  int32_t taken = 0;
  UChar32 code_point = 0;
  U8_NEXT_OR_FFFD(bytes, taken, static_cast<int32_t>(bytes.size()), code_point);
  text.remove_prefix(taken);
  return static_cast<char32_t>(code_point);
}

void AppendCodePoint(std::string& text, char32_t code_point) {
  // The unsafe macro below checks nothing, so values that have no UTF-8 form are replaced first.
  if (code_point > 0x10FFFF || U_IS_SURROGATE(code_point)) code_point = kReplacementCharacter;
  char bytes[U8_MAX_LENGTH];
  size_t size = 0;
  U8_APPEND_UNSAFE(bytes, size, code_point);
  text.append(bytes, size);
}

std::u16string ToUtf16(std::string_view text) {
  // One unit per byte is always enough: a four-byte character makes two units and shorter ones
  // make one.
  std::u16string units(text.size(), u'\0');
  size_t size = 0;
  while (!text.empty()) {
    const char32_t code_point = TakeCodePoint(text);
    U16_APPEND_UNSAFE(units, size, code_point);
  }
  units.resize(size);
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (size_t at = 0; at < units.size();) {
    char32_t code_point = 0;
    U16_NEXT_OR_FFFD(units, at, units.size(), code_point);
    AppendCodePoint(text, code_point);
  }
  return text;
}

std::string ToValidUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) AppendCodePoint(text, TakeCodePoint(bytes));
  return text;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  while (!text.empty()) length += U16_LENGTH(TakeCodePoint(text));
  return length;
}

size_t ByteOffset(std::string_view text, int position) {
  if (position <= 0) return 0;
  for (std::string_view rest = text; !rest.empty();) {
    const size_t offset = text.size() - rest.size();
    position -= U16_LENGTH(TakeCodePoint(rest));
    // The unit lies in the character that takes the count below zero. In "🎲a", position 1 gives 1
    // - 2 = -1 and byte 0; position 2 reaches 0, then -1 at "a", byte 4.
    if (position < 0) return offset;
  }
  return text.size();
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  const std::u16string units = ToUtf16(text);
  // Widening `start` before the addition keeps two large ints from overflowing.
  if (start < 0 || length < 0 || static_cast<size_t>(start) + length > units.size()) {
    throw OutOfRangeError("Index and length must refer to a location within the string.");
  }
  return ToUtf8(std::u16string_view(units).substr(start, length));
}

std::string Utf16Substring(std::string_view text, int start) {
  // A start beyond the end makes the length negative, which the other overload rejects, as it does
  // a negative start.
  return Utf16Substring(text, start, start < 0 ? 0 : Utf16Length(text) - start);
}

int Utf16IndexOf(std::string_view text, std::string_view part, int start) {
  return PositionOfByte(text, text.find(part, ByteOffset(text, start)));
}

}  // namespace Engine
