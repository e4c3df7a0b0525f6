#pragma once

#include <string>
#include <string_view>

// Text is kept as UTF-8, but its positions and lengths count UTF-16 units, as the game's data and scripts do: "骰" is
// one unit and "🎲" two. Bytes that are not UTF-8, and half a surrogate pair, read as U+FFFD.

namespace Engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

/// The text that untrusted bytes decode to.
std::string ToValidUtf8(std::string_view bytes);

/// The text's length in units, which is also how to turn a byte offset into a position.
int Utf16Length(std::string_view text);

/// The byte at which the unit `position` lies: the start of its character, or the text's size from its end onwards.
size_t ByteOffset(std::string_view text, int position);

/// `length` units from `start`, or all the rest. Throws `OutOfRangeError` when that is not inside the text.
std::string Utf16Substring(std::string_view text, int start, int length);
std::string Utf16Substring(std::string_view text, int start);

/// The position of the first `part` at or after `start`; -1 when there is none.
int Utf16IndexOf(std::string_view text, std::string_view part, int start = 0);

/// Removes the first character from text that is not empty, and gives it.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t code_point);

}  // namespace Engine
