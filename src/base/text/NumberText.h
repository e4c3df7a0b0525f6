#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Numbers to text and back, the same on every device: "-" for negatives, "." as the point, "," between thousands.

namespace Engine {

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

namespace Detail {
std::string IntegerText(uint64_t bits, bool is_signed, size_t size, std::string_view format);
std::string RealText(float number, std::string_view format);
std::string RealText(double number, std::string_view format);
}  // namespace Detail

/// Without a format, the shortest text that reads back as the same number: "1", "0.1", "1E-05", "NaN", "True".
///
/// A standard format is a letter and an optional count: "D2" (digits), "X2" or "x2" (hexadecimal), "F1" (decimals),
/// "N2" (decimals, thousands grouped), "P0" (percent), "E3" (exponent), "G4" (significant digits), "R". Any other
/// format is a picture, in which "0" is a digit, "#" a digit that may be left out and "," asks for groups: "00.00",
/// "#.000", "#,0.##", "0%". Halves round away from zero. Throws `FormatError` for a letter that does not suit the type.
template <Arithmetic T>
std::string NumberText(T number, std::string_view format = {}) {
  if constexpr (std::same_as<T, bool>) {
    return number ? "True" : "False";
  } else if constexpr (std::integral<T>) {
    return Detail::IntegerText(static_cast<uint64_t>(number), std::is_signed_v<T>, sizeof(T), format);
  } else {
    return Detail::RealText(number, format);
  }
}

/// Reads the whole text, with blanks allowed around it. An integer is a sign and digits; a float may also have ","
/// groups, a fraction and an exponent; a boolean is "true" or "false" in any case. Throws `FormatError` for any other
/// text and `OverflowError` for a number that `T` cannot hold.
template <Arithmetic T>
T Parse(std::string_view text);

/// As `Parse`, giving nothing where that throws.
template <Arithmetic T>
std::optional<T> TryParse(std::string_view text);

/// Reads hexadecimal digits, without a prefix, as `Parse` reads decimal ones.
uint64_t ParseHexadecimal(std::string_view text);

}  // namespace Engine
