#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/containers/Bytes.h"
#include "base/containers/OrderedMap.h"
#include "base/text/Format.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Lists, dictionaries and numbers as text, and text operations that put up with absent text. Any thread.
struct StringUtil {
  using OptionalText = std::optional<std::string_view>;
  using IntDict = OrderedMap<int32_t, int32_t>;
  using TextDict = OrderedMap<std::string, std::string>;

  /// What separates integers when no `separator` is given; either character does.
  static constexpr std::string_view ms_separator = ";|";

  static std::string ToBase64String(std::string_view str);
  /// Throws `FormatError` for text that is not Base64.
  static std::string FromBase64String(std::string_view str);
  /// The text with U+FFFD for whatever is not a character.
  static std::string ConvertToUTF8(std::string_view unicodeString);

  /// One value for each piece, 0 for a piece that is no integer: "1;;3" gives 1, 0, 3.
  static std::optional<std::vector<int32_t>> ToIntArray(OptionalText text, std::string_view separator = {});
  /// Pieces are keys and values in turn; an odd last one is ignored. Nothing for a bad number or a repeated key.
  static std::optional<IntDict> ToIntDict(OptionalText text, std::string_view separator = {});

  static std::optional<std::string> ArrayToString(const std::optional<std::vector<int32_t>>& valList,
                                                  char separator = ';');
  /// `separator1` stands between a key and its value, `separator2` between pairs.
  static std::optional<std::string> DictToString(const std::optional<IntDict>& valDict, char separator1 = ',',
                                                 char separator2 = ';');
  static std::optional<std::string> DictToString(const std::optional<TextDict>& valDict, char separator1 = '=',
                                                 char separator2 = ';');
  /// Skips pieces that are not one key and one value. Throws `ArgumentError` for a repeated key.
  static TextDict StringToDict(std::string_view msg, char separator1 = '=', char separator2 = ';');

  /// Anything beyond ASCII counts.
  static bool CheckIsChinese(char16_t c) { return c >= 128; }
  static bool IsChinese(std::string_view str);
  /// The display width: 1 for each ASCII character, 2 for each other UTF-16 unit.
  static int GetCharLength(std::string_view str);

  static std::string Concat(const std::vector<std::string>& words, char seperator = ',');
  /// The bytes in decimal.
  static std::string BytesToString(ByteView byteList, char separator = ',');
  /// "1023", "1.5K", "2.0M", with `dot` decimals; K is 1024.
  static std::string NumberToString(int64_t number, int dot = 1);

  template <class... Arguments>
  static std::string Format(std::string_view formatStr, const Arguments&... args) {
    return Engine::Format(formatStr, args...);
  }

  /// Replaces each match of the pattern `rules`, ignoring case; "$1" in `replaceStr` is the first group.
  static std::string FilterString(std::string_view sourceString, std::string_view rules, std::string_view replaceStr);
  /// Whether the text is a 32-bit integer.
  static bool IsNumberic(OptionalText str);

  /// Both keep empty pieces. The empty text is one piece by a character, and none by a text.
  static std::vector<std::string> Split(std::string_view str, char separator);
  static std::vector<std::string> Split(OptionalText v, std::string_view spliter);

  static std::string StringBuilderToString(const std::string* strBuilder) { return strBuilder ? *strBuilder : ""; }
  static std::string Replace(OptionalText str, std::string_view oldValue, std::string_view newValue);
  static bool Contaions(OptionalText str, std::string_view value);
  /// Absent text equals nothing, not even absent text.
  static bool EqualString(OptionalText str1, OptionalText str2) { return str1 && str1 == str2; }
};

}  // namespace RQFrame
