/*
 * Handles UTF-8 text at two levels. Replacing, splitting, trimming given letters and ignoring case
 * in comparisons work on bytes, while the mapping of case for other scripts and the trimming of
 * white space decode whole characters through `TakeCodePoint`. Trimming and the removal of a
 * byte-order mark narrow the view they are given, so their result lives no longer than the text
 * behind it. The operations that return strings build new ones. Linguistic comparison shares one
 * ICU collator, opened at the first call.
 */
#include "base/text/Text.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>

#include <algorithm>

#include "base/Errors.h"
#include "base/text/Utf16.h"

namespace Engine {
namespace {

std::string MapBytes(std::string_view text, char (*map)(char)) {
  std::string mapped(text);
  std::ranges::transform(mapped, mapped.begin(), map);
  return mapped;
}

// The result can differ in length from the input, because the two cases of a letter may take
// different numbers of bytes; the reserved size is a starting guess.
std::string MapCodePoints(std::string_view text, UChar32 (*map)(UChar32)) {
  std::string mapped;
  mapped.reserve(text.size());
  while (!text.empty()) AppendCodePoint(mapped, map(static_cast<UChar32>(TakeCodePoint(text))));
  return mapped;
}

// Removes the first character whether or not it is white space, so callers keep the earlier view
// if they still need that character. The text must not be empty.
bool TakeWhiteSpace(std::string_view& text) { return u_isUWhiteSpace(static_cast<UChar32>(TakeCodePoint(text))); }

// A text that already reaches `width` gets no filler and is never cut: "123" at width 2 gives
// max(-1, 0) = 0.
std::string Filling(std::string_view text, int width, char filler) {
  return std::string(std::max(width - Utf16Length(text), 0), filler);
}

icu::LocalUCollatorPointer OpenRootCollator() {
  UErrorCode status = U_ZERO_ERROR;
  icu::LocalUCollatorPointer collator(ucol_open("", &status));
  // Throwing here leaves the static in `CompareLinguistically` uninitialized, so the next
  // comparison tries to open the collator again.
  if (U_FAILURE(status)) throw InvalidOperationError(std::string("No collation data: ") + u_errorName(status));
  return collator;
}

}  // namespace

std::string ToLowerAscii(std::string_view text) { return MapBytes(text, ToLowerAscii); }
std::string ToUpperAscii(std::string_view text) { return MapBytes(text, ToUpperAscii); }
std::string ToLower(std::string_view text) { return MapCodePoints(text, u_tolower); }
std::string ToUpper(std::string_view text) { return MapCodePoints(text, u_toupper); }

// Bytes outside ASCII must match exactly, so "É" and "é" are unequal here.
bool EqualIgnoringCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, [](char a, char b) { return ToLowerAscii(a) == ToLowerAscii(b); });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  // A text shorter than `start` yields a shorter piece, which then fails on length.
  return EqualIgnoringCase(text.substr(0, start.size()), start);
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string_view TrimStart(std::string_view text) {
  // `text` trails `rest` by one character and catches up only after white space, so the first
  // other character stays in the result.
  for (std::string_view rest = text; !rest.empty() && TakeWhiteSpace(rest);) text = rest;
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  // Decoding runs forward only, so this walks the whole text and remembers where the last visible
  // character ended: "a b " sets 1, then 3, and keeps "a b".
  size_t kept = 0;
  for (std::string_view rest = text; !rest.empty();) {
    if (!TakeWhiteSpace(rest)) kept = text.size() - rest.size();
  }
  return text.substr(0, kept);
}

std::string_view Trim(std::string_view text, std::string_view letters) {
  return TrimEnd(TrimStart(text, letters), letters);
}

std::string_view TrimStart(std::string_view text, std::string_view letters) {
  // When all the text is cut, the search gives npos, and `substr` would throw for a start beyond
  // the size.
  return text.substr(std::min(text.find_first_not_of(letters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view letters) {
  // When nothing is to be kept, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(letters) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match at 0 and remove nothing, so the loop below would never end.
  if (from.empty()) throw ArgumentError("The text to replace is empty.");
  std::string replaced;
  // The search resumes behind each match in the source, so inserted text is not searched again:
  // "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  replaced.append(text);
  return replaced;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
  std::vector<std::string> pieces;
  while (true) {
    // An empty separator would be found at 0 forever; npos makes the whole text one piece instead.
    const size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    const std::string_view piece = text.substr(0, at);
    if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
    // Checked after the piece is added, so "a," goes round once more and ends with an empty piece
    // when those are kept.
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + separator.size());
  }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    text.remove_prefix(lines.emplace_back(text.substr(0, text.find_first_of("\r\n"))).size());
    // "\r\n" is tested first so that it counts as one break: "a\r\n\nb" gives "a", "" and "b".
    if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
  }
  return lines;
}

std::string PadLeft(std::string_view text, int width, char filler) { return Filling(text, width, filler).append(text); }

std::string PadRight(std::string_view text, int width, char filler) {
  return std::string(text) + Filling(text, width, filler);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.substr(text.starts_with(kMark) ? kMark.size() : 0);
}

int CompareLinguistically(std::string_view left, std::string_view right) {
  static const icu::LocalUCollatorPointer collator = OpenRootCollator();
  UErrorCode status = U_ZERO_ERROR;
  return ucol_strcollUTF8(collator.getAlias(), left.data(), static_cast<int32_t>(left.size()), right.data(),
                          static_cast<int32_t>(right.size()), &status);
}

}  // namespace Engine
