/*
 * Reads lists and dictionaries from separated text and writes them back, beside small helpers for
 * Base64, sizes, patterns and replacement. ReadIntegers keeps an unreadable piece as an empty
 * entry, so its callers decide what that means: ToIntArray puts 0 there, while ToIntDict gives no
 * dictionary at all. The writers share JoinTexts, which puts separators between items but none
 * after the last.
 */
#include "foundation/text/StringUtil.h"

#include <algorithm>

#include "base/crypto/Encodings.h"
#include "base/text/NumberText.h"
#include "base/text/Pattern.h"
#include "base/text/Text.h"
#include "base/text/Utf16.h"

namespace RQFrame {
namespace {

/// One entry for each piece of the text; blank text has none.
std::vector<std::optional<int32_t>> ReadIntegers(std::string_view text, std::string_view separator) {
  // Each character of the separator text separates by itself, so ",;" splits at a comma and at a
  // semicolon. Working in UTF-16 keeps a separator outside ASCII from being matched byte by byte.
  const std::u16string separators = ToUtf16(separator.empty() ? StringUtil::ms_separator : separator);
  const std::u16string units = ToUtf16(Trim(text));
  std::vector<std::optional<int32_t>> numbers;
  // The bound includes the size itself, so that a separator at the end yields one last empty
  // piece: "1," gives 1 and an empty entry. Without a further separator, end is cut to the size
  // and the next start lies beyond it, which ends the loop.
  for (size_t start = 0; !units.empty() && start <= units.size();) {
    const size_t end = std::min(units.find_first_of(separators, start), units.size());
    numbers.push_back(TryParse<int32_t>(ToUtf8(units.substr(start, end - start))));
    start = end + 1;
  }
  return numbers;
}

std::string JoinTexts(const auto& items, char separator, auto textOf) {
  std::vector<std::string> texts;
  for (const auto& item : items) texts.push_back(textOf(item));
  return Join(texts, {&separator, 1});
}

std::optional<std::string> JoinPairs(const auto& dictionary, char withinPair, char betweenPairs) {
  // Keeps absent apart from empty: an empty dictionary gives empty text, an absent one gives
  // nothing.
  if (!dictionary) return std::nullopt;
  return JoinTexts(*dictionary, betweenPairs,
                   [=](const auto& pair) { return TextOf(pair.first) + withinPair + TextOf(pair.second); });
}

}  // namespace

std::string StringUtil::ToBase64String(std::string_view str) { return ToBase64(AsBytes(str)); }

std::string StringUtil::FromBase64String(std::string_view str) { return ToValidUtf8(AsText(FromBase64(str))); }

std::string StringUtil::ConvertToUTF8(std::string_view unicodeString) { return ToValidUtf8(unicodeString); }

std::optional<std::vector<int32_t>> StringUtil::ToIntArray(OptionalText text, std::string_view separator) {
  if (!text) return std::nullopt;
  std::vector<int32_t> values;
  // The positions are kept: "1,x,3" becomes 1, 0, 3.
  for (const auto& number : ReadIntegers(*text, separator)) values.push_back(number.value_or(0));
  return values;
}

std::optional<StringUtil::IntDict> StringUtil::ToIntDict(OptionalText text, std::string_view separator) {
  if (!text) return std::nullopt;
  const auto numbers = ReadIntegers(*text, separator);
  IntDict dictionary;
  // Takes the numbers two at a time, so "1,10,2,20" maps 1 to 10 and 2 to 20. A number left over
  // at the end is ignored, even an unreadable one. The sum on the left avoids the wrap-around that
  // subtracting from a size of 0 would cause.
  for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
    const auto& key = numbers[i];
    const auto& value = numbers[i + 1];
    // One unreadable number in a pair, or a repeated key, rejects the whole text.
    if (!key || !value || !dictionary.try_emplace(*key, *value).second) return std::nullopt;
  }
  return dictionary;
}

std::optional<std::string> StringUtil::ArrayToString(const std::optional<std::vector<int32_t>>& valList,
                                                     char separator) {
  if (!valList) return std::nullopt;
  return JoinTexts(*valList, separator, TextOf<int32_t>);
}

std::optional<std::string> StringUtil::DictToString(const std::optional<IntDict>& valDict, char separator1,
                                                    char separator2) {
  return JoinPairs(valDict, separator1, separator2);
}

std::optional<std::string> StringUtil::DictToString(const std::optional<TextDict>& valDict, char separator1,
                                                    char separator2) {
  return JoinPairs(valDict, separator1, separator2);
}

StringUtil::TextDict StringUtil::StringToDict(std::string_view msg, char separator1, char separator2) {
  TextDict dictionary;
  for (const std::string& piece : Split(msg, separator2)) {
    const auto parts = Split(piece, separator1);
    // A piece that does not split into exactly two parts is skipped: with '=' and ';', "a=1;b;c=2"
    // gives a and c. A repeated key throws here, unlike in ToIntDict.
    if (parts.size() == 2 && !dictionary.try_emplace(parts[0], parts[1]).second) {
      throw ArgumentError("An item with the same key has already been added. Key: " + parts[0]);
    }
  }
  return dictionary;
}

bool StringUtil::IsChinese(std::string_view str) { return std::ranges::any_of(AsBytes(str), CheckIsChinese); }

int StringUtil::GetCharLength(std::string_view str) {
  const std::u16string units = ToUtf16(str);
  // A UTF-16 unit that CheckIsChinese accepts counts twice, once in the size and once in the
  // count; others count once.
  return static_cast<int>(std::ssize(units) + std::ranges::count_if(units, CheckIsChinese));
}

std::string StringUtil::Concat(const std::vector<std::string>& words, char seperator) {
  return Join(words, {&seperator, 1});
}

std::string StringUtil::BytesToString(ByteView byteList, char separator) {
  // Going through int32_t writes each byte as a decimal number rather than a character: 1 and 255
  // with a comma give "1,255".
  return JoinTexts(byteList, separator, TextOf<int32_t>);
}

std::string StringUtil::NumberToString(int64_t number, int dot) {
  constexpr int64_t kKilo = 1024;
  // Negative numbers also end here and are written in full, whatever their size.
  if (number < kKilo) return NumberText(number);
  const std::string format = "N" + NumberText(dot);
  const float kilos = static_cast<float>(number) / kKilo;
  // With one decimal place, 1536 gives "1.5K" and 1572864, which is 1536 kilos, gives "1.5M". The
  // limit is tested on the integer, before any rounding.
  return number < kKilo * kKilo ? NumberText(kilos, format) + "K" : NumberText(kilos / kKilo, format) + "M";
}

std::string StringUtil::FilterString(std::string_view sourceString, std::string_view rules,
                                     std::string_view replaceStr) {
  // The rules are a pattern and not literal text, so characters with a meaning in patterns must be
  // escaped by the caller.
  return Pattern(rules, {.IgnoreCase = true}).Replace(sourceString, replaceStr);
}

// Tests for a 32-bit integer, so "1.5" and "3000000000" are refused, as is absent text.
bool StringUtil::IsNumberic(OptionalText str) { return str && TryParse<int32_t>(*str); }

std::vector<std::string> StringUtil::Split(std::string_view str, char separator) {
  return Engine::Split(str, separator);
}

std::vector<std::string> StringUtil::Split(OptionalText v, std::string_view spliter) {
  // Absent and empty text both give no pieces at all, rather than one empty piece.
  if (!v || v->empty()) return {};
  return Engine::Split(*v, spliter);
}

std::string StringUtil::Replace(OptionalText str, std::string_view oldValue, std::string_view newValue) {
  // Absent text becomes empty text here, so the caller cannot tell the two apart afterwards.
  return str ? Engine::Replace(*str, oldValue, newValue) : "";
}

bool StringUtil::Contaions(OptionalText str, std::string_view value) { return str && Contains(*str, value); }

}  // namespace RQFrame
