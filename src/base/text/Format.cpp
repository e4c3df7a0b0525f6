/*
 * Turns single values and composite formats into text. The composite loop copies plain text, folds
 * doubled braces and hands the inside of each field to a helper, which cuts it into index, width
 * and format. The chosen argument then goes through the same routine that formats a single value,
 * and padding comes last. Malformed fields end the whole call with a `FormatError`, so no partial
 * text is returned.
 */
#include "base/text/Format.h"

#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "base/time/DateTime.h"

namespace Engine {
namespace {

// Bounds the padding a format can ask for, and keeps the negation of a negative width within
// `int`.
constexpr int kWidestField = 1'000'000;

[[noreturn]] void ThrowMalformed() { throw FormatError("Input string was not in a correct format."); }

/// The type matters: -1 as "X" has as many digits as its type is wide.
template <class... Numbers>
std::optional<std::string> NumberTextOfAny(const Value& value, std::string_view format) {
  // The fold stops at the first type that the value holds. Nothing comes back when it holds none
  // of them.
  std::optional<std::string> text;
  (void)((value.Peek<Numbers>() && (text = NumberText(*value.Peek<Numbers>(), format))) || ...);
  return text;
}

/// Cuts `text` at the first `separator` and gives what stood behind it.
std::optional<std::string_view> CutOff(std::string_view& text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view rest = text.substr(at + 1);
  text = text.substr(0, at);
  return rest;
}

/// `field` is what stands between the braces.
std::string FieldText(std::string_view field, std::span<const Value> arguments) {
  // The format is cut off first because it may contain commas itself. "0,-8:#,0" gives the format
  // "#,0", then the width "-8", and leaves "0" as the index.
  const std::string_view format = CutOff(field, ':').value_or("");
  const auto width = TryParse<int>(CutOff(field, ',').value_or("0"));
  const auto index = TryParse<size_t>(field);
  if (!index || !width || *width < -kWidestField || *width > kWidestField) ThrowMalformed();
  if (*index >= arguments.size()) throw FormatError("The format refers to an argument that was not given.");
  const std::string text = FormatValue(arguments[*index], format);
  return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string FormatValue(const Value& value, std::string_view format) {
  if (format.empty()) return value.ToString();
  if (const auto* time = value.Peek<DateTime>()) return time->ToString(format);
  // `long long` is listed beside `int64_t` because the two are distinct types where `int64_t` is
  // `long`.
  const auto number = NumberTextOfAny<float, int32_t, double, int64_t, uint32_t, uint64_t, uint8_t, int8_t, int16_t,
                                      uint16_t, long long, unsigned long long>(value, format);
  return number ? *number : value.ToString();
}

std::string FormatValues(std::string_view format, std::span<const Value> arguments) {
  std::string text;
  for (size_t brace; (brace = format.find_first_of("{}")) != std::string_view::npos;) {
    text += format.substr(0, brace);
    format.remove_prefix(brace);
    if (format.starts_with("{{") || format.starts_with("}}")) {
      // A doubled brace gives one brace, and both are skipped so that the second cannot open or
      // close a field.
      text += format[0];
      format.remove_prefix(2);
      continue;
    }
    const size_t end = format.find('}');
    // An `end` of 0 means that the brace found is itself a single "}"; no `end` means that a "{"
    // is never closed.
    if (end == 0 || end == std::string_view::npos) ThrowMalformed();
    text += FieldText(format.substr(1, end - 1), arguments);
    format.remove_prefix(end + 1);
  }
  text += format;
  return text;
}

}  // namespace Engine
