#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "base/values/Value.h"

namespace Engine {

/// A value's text under a number format (NumberText.h) or a date format (DateTime.h). Other values ignore `format`.
std::string FormatValue(const Value& value, std::string_view format);

/// Composite formatting. Each "{index[,width][:format]}" becomes that argument's text, filled with blanks to `width`
/// UTF-16 units (on the right when `width` is negative); "{{" and "}}" are braces. Throws `FormatError` for a stray
/// brace or an index without an argument.
std::string FormatValues(std::string_view format, std::span<const Value> arguments);

/// `Format("{0,5} costs {1:N2}", name, price)`.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatValues(format, std::array<Value, sizeof...(Arguments)>{Value::Of(arguments)...});
}

/// The text of anything that a `Value` can hold.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::is_array_v<T> || std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
    return std::string(value);
  } else {
    return Value::Of(value).ToString();
  }
}

/// The arguments' texts one after the other: `Concat("loaded ", count, " of ", total)`.
template <class... Arguments>
std::string Concat(const Arguments&... arguments) {
  std::string text;
  (text.append(TextOf(arguments)), ...);
  return text;
}

}  // namespace Engine
