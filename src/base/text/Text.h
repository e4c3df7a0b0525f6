#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Everyday operations on UTF-8 text. None depends on a locale. For positions and lengths see Utf16.h.

namespace Engine {

constexpr bool IsAsciiDigit(char letter) { return letter >= '0' && letter <= '9'; }
constexpr char ToLowerAscii(char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; }
constexpr char ToUpperAscii(char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter; }
constexpr bool IsAsciiLetter(char letter) { return ToLowerAscii(letter) != ToUpperAscii(letter); }

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

/// Change the case of every script, one character for one.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// These ignore the case of ASCII letters only, which suits names, keys and protocol words.
bool EqualIgnoringCase(std::string_view left, std::string_view right);
bool StartsWithIgnoringCase(std::string_view text, std::string_view start);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// Whether text that may be absent is absent or empty.
inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

/// Cut off white space of every script, or else any of the given ASCII `letters`. The result points into `text`.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
std::string_view Trim(std::string_view text, std::string_view letters);
std::string_view TrimStart(std::string_view text, std::string_view letters);
std::string_view TrimEnd(std::string_view text, std::string_view letters);

/// Whether the text is empty or all white space.
inline bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

/// Replaces every `from`, left to right. Throws `ArgumentError` when `from` is empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyPieces { Keep, Drop };

/// The pieces between separators: "a,,b" has three, and the empty text has one. An empty separator never matches.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);

/// The lines of a text, ended by "\n", "\r\n" or "\r". A line break at the very end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

/// The texts of any range, with `separator` between them.
template <class Texts = std::vector<std::string>>
std::string Join(const Texts& pieces, std::string_view separator) {
  std::string text;
  std::string_view between;
  for (const auto& piece : pieces) {
    text.append(between).append(piece);
    between = separator;
  }
  return text;
}

/// Fill the text up to `width` UTF-16 units.
std::string PadLeft(std::string_view text, int width, char filler = ' ');
std::string PadRight(std::string_view text, int width, char filler = ' ');

/// The text behind a leading UTF-8 byte-order mark, if it has one.
std::string_view WithoutByteOrderMark(std::string_view text);

/// Dictionary order ("a" < "B" < "c"): -1, 0 or 1.
int CompareLinguistically(std::string_view left, std::string_view right);

}  // namespace Engine
