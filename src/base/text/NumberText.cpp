/*
 * Writes numbers as text and reads them back without using the locale. For writing, a number
 * becomes a string of decimal digits with a movable point; a short letter format or a picture then
 * decides how it is shifted, rounded and laid out. Rounding comes before the sign and the exponent
 * are read, since it can change both. For reading, the sign is taken off first and the rest must
 * be consumed to its end. The readers return error codes, which the public functions turn into
 * exceptions or an empty result.
 */
#include "base/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "base/text/Text.h"

namespace Engine {
namespace {

/// A number as decimal digits, so that rounding acts on what a reader sees and not on the binary fraction.
class Decimal {
 public:
  // `point` is how many of `digits` stand before the decimal point. 1500 comes in as "1500" with 4
  // and is kept as "15" with 4.
  Decimal(std::string digits, int point, bool negative)
      : digits_(std::move(digits)), point_(point), negative_(negative) {
    DropTrailingZeros();
  }

  int SignificantDigits() const { return static_cast<int>(digits_.size()); }
  // The power of ten of the first digit: "15" with `point_` 4 is 1.5 times ten to the power of 3.
  // Zero has no first digit and counts as 0.
  int Exponent() const { return digits_.empty() ? 0 : point_ - 1; }
  // Zero has no sign, so -0.001 rounded to two decimals reads "0.00".
  std::string Sign() const { return negative_ && !digits_.empty() ? "-" : ""; }

  void Shift(int places) { point_ += digits_.empty() ? 0 : places; }
  void RoundToDecimals(int decimals) { RoundToDigits(point_ + decimals); }

  // `count` is 0 or less when the last kept place lies at or before the first digit. Rounding
  // 0.005 to two decimals keeps 0 digits; the 5 rounds up, and the carry leaves "1" with `point_`
  // -1, which is 0.01.
  void RoundToDigits(int count) {
    if (count >= SignificantDigits()) return;
    const bool up = DigitAt(count) >= '5';
    digits_.resize(std::max(count, 0));
    if (up) AddOneToLastDigit();
    DropTrailingZeros();
  }

  // Places without a stored digit are written as "0", both ahead of the first digit and after the
  // last. `left` counts the digits still to write, so 1234567 gets its commas after the digits
  // written at 7 and at 4.
  std::string Whole(int least_digits, bool grouped) const {
    std::string text;
    for (int left = std::max(point_, least_digits); left > 0; --left) {
      text += DigitAt(point_ - left);
      if (grouped && left > 1 && left % 3 == 1) text += ',';
    }
    return text;
  }

  /// The point and what follows it, or nothing.
  std::string Fraction(int least_digits) const {
    std::string text;
    // Significant digits are not cut here, so callers round first. A negative `point_` gives the
    // zeros after the point: 0.05 is "5" with -1, and the indices -1 and 0 write "05".
    const int end = std::max(SignificantDigits(), point_ + least_digits);
    for (int index = point_; index < end; ++index) text += DigitAt(index);
    return text.empty() ? text : '.' + text;
  }

 private:
  char DigitAt(int index) const { return index >= 0 && index < SignificantDigits() ? digits_[index] : '0'; }

  // Nines that carry would become trailing zeros, so they are dropped. When nothing is left, the
  // number has grown by a place: 9.96 to one decimal goes from "99" to "1" with `point_` 2, which
  // is 10.
  void AddOneToLastDigit() {
    while (digits_.ends_with('9')) digits_.pop_back();
    if (digits_.empty()) {
      digits_ = "1";
      ++point_;
    } else {
      ++digits_.back();
    }
  }

  // Keeps the form unique: no trailing zeros, and zero is the empty string with `point_` 0. The
  // tests for `digits_.empty()` rely on this.
  void DropTrailingZeros() {
    while (digits_.ends_with('0')) digits_.pop_back();
    if (digits_.empty()) point_ = 0;
  }

  std::string digits_;  // the value is 0.digits times ten to the power of `point_`
  int point_;
  bool negative_;
};

struct StandardFormat {
  char letter;
  std::optional<int> count;
};

// A letter with at most two digits is a standard format, and an empty format stands for "G".
// Without digits `TryParse` finds nothing, so `count` stays empty and the letter's own default
// applies.
std::optional<StandardFormat> AsStandardFormat(std::string_view format) {
  if (format.empty()) return StandardFormat{'G', std::nullopt};
  const std::string_view count = format.substr(1);
  if (!IsAsciiLetter(format[0]) || count.size() > 2 || !std::ranges::all_of(count, IsAsciiDigit)) return std::nullopt;
  return StandardFormat{format[0], TryParse<int>(count)};
}

std::string FixedText(Decimal number, int decimals, bool grouped) {
  number.RoundToDecimals(decimals);
  return number.Sign() + number.Whole(1, grouped) + number.Fraction(decimals);
}

std::string ExponentText(Decimal number, int least_decimals, char letter, int exponent_digits) {
  const int exponent = number.Exponent();
  // Leaves one digit before the point: 1500 has the exponent 3 and becomes 1.5.
  number.Shift(-exponent);
  return number.Sign() + number.Whole(1, false) + number.Fraction(least_decimals) + letter +
         (exponent < 0 ? '-' : '+') + PadLeft(std::to_string(std::abs(exponent)), exponent_digits, '0');
}

std::string GeneralText(Decimal number, int digits, char exponent_letter) {
  number.RoundToDigits(digits);
  // The exponent is read after rounding because a carry can raise it: 999.9 to three digits
  // becomes 1000, whose exponent 3 reaches the limit, so the text is "1E+03". At the small end
  // 0.0001 stays plain and 0.00001 becomes "1E-05".
  if (number.Exponent() >= digits || number.Exponent() < -4) return ExponentText(number, 0, exponent_letter, 2);
  return number.Sign() + number.Whole(1, false) + number.Fraction(0);
}

/// `type_digits` is how many digits the number's type shows before it turns to an exponent.
std::string StandardText(Decimal number, StandardFormat format, int type_digits) {
  const char letter = ToUpperAscii(format.letter);
  const char exponent_letter = letter == format.letter ? 'E' : 'e';
  // At least as many digits as the number has, so a format without a count does not round. A
  // larger `type_digits` only delays the turn to an exponent.
  const int all_digits = std::max(number.SignificantDigits(), type_digits);
  switch (letter) {
    case 'F':
    case 'N':
      return FixedText(number, format.count.value_or(2), letter == 'N');
    case 'P':
      number.Shift(2);
      return FixedText(number, format.count.value_or(2), true) + " %";
    case 'E':
      // One digit stands before the point, hence one more than the decimals asked for.
      number.RoundToDigits(format.count.value_or(6) + 1);
      return ExponentText(number, format.count.value_or(6), exponent_letter, 3);
    case 'G':
      // An empty `count` compares as less than 0, so "G" and "G0" both show all digits.
      return GeneralText(number, format.count > 0 ? *format.count : all_digits, exponent_letter);
    case 'R':
      return GeneralText(number, all_digits, 'E');
    default:
      throw FormatError("Format specifier was invalid.");
  }
}

/// Whatever stands before and after the picture's digits is copied.
std::string PictureText(Decimal number, std::string_view picture) {
  if (picture.find_first_of("0#") == std::string_view::npos) return std::string(picture);
  const size_t first = picture.find_first_of("0#.");
  const size_t end = picture.find_last_of("0#") + 1;
  const std::string_view digits = picture.substr(first, end - first);
  std::string whole(digits.substr(0, digits.find('.')));
  // Without a point `whole` takes everything, and the `min` keeps the start within `digits`, so
  // the fraction is empty.
  const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
  const bool grouped = std::erase(whole, ',') > 0;
  // Digits are required from the first "0" to the point. "#,##0" loses its comma, which asks for
  // groups, and "###0" then requires one digit.
  const int least_whole = static_cast<int>(whole.size() - std::min(whole.find('0'), whole.size()));
  // Decimals are required up to the last "0". Without one, `npos` plus 1 wraps round to 0.
  const int least_decimals = static_cast<int>(fraction.rfind('0') + 1);

  // The percent sign itself is copied with the text around the digits. 0.256 as "0%" is shifted to
  // 25.6, rounded to 26 and written "26%".
  if (Contains(picture, "%")) number.Shift(2);
  number.RoundToDecimals(static_cast<int>(fraction.size()));
  return number.Sign() + std::string(picture.substr(0, first)) + number.Whole(least_whole, grouped) +
         number.Fraction(least_decimals) + std::string(picture.substr(end));
}

std::string HexadecimalText(uint64_t bits, size_t size, StandardFormat format) {
  char buffer[16];
  // A negative number arrives with its sign extended to 64 bits, so the mask keeps only the type's
  // own bytes: -1 of size 1 becomes FF. `size` must be from 1 to 8, since a shift by 64 is
  // undefined.
  const uint64_t own_bits = bits & (~uint64_t{0} >> (64 - 8 * size));
  const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), own_bits, 16).ptr);
  return PadLeft(format.letter == 'X' ? ToUpperAscii(digits) : digits, format.count.value_or(0), '0');
}

template <std::floating_point T>
Decimal ShortestDecimal(T number) {
  char buffer[32];
  // Without a precision `to_chars` writes the fewest digits that read back as the same number.
  // 1500 gives "1.5e+03", so the digits are "15" and the point is 3 + 1 = 4.
  const char* end = std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific).ptr;
  const std::string_view text(buffer, end - buffer);
  const size_t exponent_at = text.find('e');
  return {Replace(text.substr(0, exponent_at), ".", ""), Parse<int>(text.substr(exponent_at + 1)) + 1, number < 0};
}

template <std::floating_point T>
std::string AnyRealText(T number, std::string_view format, int type_digits) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  const Decimal decimal = ShortestDecimal(number);
  const auto standard = AsStandardFormat(format);
  return standard ? StandardText(decimal, *standard, type_digits) : PictureText(decimal, format);
}

// Reading.

constexpr std::errc kRead{};
constexpr std::errc kMalformed = std::errc::invalid_argument;
constexpr std::errc kTooLarge = std::errc::result_out_of_range;

// `from_chars` stops at the first character it cannot use, so text left over counts as malformed,
// even after a number that is too large. Empty text is malformed as well.
template <class T, class... Options>
std::errc ReadWhole(std::string_view text, T& number, Options... options) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, options...);
  return end == text.data() + text.size() ? error : kMalformed;
}

// `from_chars` does not accept a "+", and the readers want a magnitude without a sign, so both
// signs are removed here.
bool TakeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

// Overload resolution prefers this to the template for integers, which would also accept `bool`.
std::errc Read(std::string_view text, bool& truth) {
  truth = EqualIgnoringCase(text, "true");
  return truth || EqualIgnoringCase(text, "false") ? kRead : kMalformed;
}

template <std::integral T>
std::errc Read(std::string_view text, T& number) {
  const bool negative = TakeSign(text);
  uint64_t magnitude = 0;
  if (const std::errc error = ReadWhole(text, magnitude); error != kRead) return error;
  // The negative limit is one larger for signed types: `signed char` takes 128 after a "-" but
  // only 127 without one. For unsigned types it is 0, so "-0" is read and "-1" is too large. The
  // subtraction is unsigned because the smallest signed number has no positive counterpart.
  const uint64_t limit = negative ? 0 - static_cast<uint64_t>(std::numeric_limits<T>::min())
                                  : static_cast<uint64_t>(std::numeric_limits<T>::max());
  number = static_cast<T>(negative ? 0 - magnitude : magnitude);
  return magnitude <= limit ? kRead : kTooLarge;
}

/// Whether well-formed text without a sign stands for less than 1.
bool IsBelowOne(std::string_view text) {
  // Adds the digits before the point to the exponent. "1e-400" gives 1 - 400, which is below one;
  // "1e400" gives 401. It is asked only about numbers that `from_chars` found out of range, which
  // lie far from 1.
  const size_t exponent_at = std::min(text.find_first_of("eE"), text.size());
  const auto point_at = static_cast<int64_t>(std::min(text.find('.'), exponent_at));
  const int64_t whole_digits = point_at - static_cast<int64_t>(text.find_first_not_of("0."));
  const std::string_view exponent = text.substr(std::min(exponent_at + 1, text.size()));
  if (const auto power = TryParse<int>(exponent.empty() ? "0" : exponent)) return whole_digits + *power <= 0;
  // The exponent does not fit an `int`, so its sign alone decides.
  return exponent.starts_with('-');
}

template <std::floating_point T>
std::errc ReadMagnitude(std::string_view text, T& number) {
  if (text == "NaN" || text == "Infinity") return ReadWhole(text, number);
  // Keeps out a second sign and the other spellings of infinity and NaN that `from_chars` would
  // take.
  if (text.empty() || !(IsAsciiDigit(text[0]) || text[0] == '.')) return kMalformed;
  const size_t whole_end = std::min(text.find_first_of(".eE"), text.size());
  // Commas are dropped only before the point or exponent, wherever they stand there. A later one
  // stops `from_chars` and makes the text malformed.
  const std::string plain = Replace(text.substr(0, whole_end), ",", "").append(text.substr(whole_end));
  const std::errc error = ReadWhole(plain, number);
  // `from_chars` reports a number that is too small as it does one that is too large, but that one is just 0.
  const bool tiny = error == kTooLarge && IsBelowOne(plain);
  if (tiny) number = 0;
  return tiny ? kRead : error;
}

template <std::floating_point T>
std::errc Read(std::string_view text, T& number) {
  const bool negative = TakeSign(text);
  const std::errc error = ReadMagnitude(text, number);
  if (negative) number = -number;
  return error;
}

void ThrowUnlessRead(std::errc error) {
  if (error == kTooLarge) throw OverflowError("Value was either too large or too small.");
  if (error != kRead) throw FormatError("Input string was not in a correct format.");
}

}  // namespace

std::string Detail::IntegerText(uint64_t bits, bool is_signed, size_t size, std::string_view format) {
  const bool negative = is_signed && static_cast<int64_t>(bits) < 0;
  // Subtracting from 0 in unsigned arithmetic also gives the magnitude of the smallest `int64_t`,
  // which cannot be negated as a signed number.
  const std::string digits = std::to_string(negative ? 0 - bits : bits);
  if (format.empty()) return negative ? '-' + digits : digits;

  const Decimal decimal(digits, static_cast<int>(digits.size()), negative);
  const auto standard = AsStandardFormat(format);
  if (!standard) return PictureText(decimal, format);
  // "D" and "X" are handled here because they suit integers only; for floats they reach the
  // default of `StandardText`, which throws.
  switch (ToUpperAscii(standard->letter)) {
    case 'D':
      // The count covers the digits and not the sign: -5 as "D3" is "-005".
      return decimal.Sign() + PadLeft(digits, standard->count.value_or(0), '0');
    case 'X':
      return HexadecimalText(bits, size, *standard);
    default:
      // With the integer's own length as limit, a plain "G" does not turn to an exponent, whose
      // value is one less than that length.
      return StandardText(decimal, *standard, static_cast<int>(digits.size()));
  }
}

std::string Detail::RealText(float number, std::string_view format) { return AnyRealText(number, format, 7); }
std::string Detail::RealText(double number, std::string_view format) { return AnyRealText(number, format, 15); }

template <Arithmetic T>
T Parse(std::string_view text) {
  T number{};
  ThrowUnlessRead(Read(Trim(text), number));
  return number;
}

template <Arithmetic T>
std::optional<T> TryParse(std::string_view text) {
  T number{};
  return Read(Trim(text), number) == kRead ? std::optional(number) : std::nullopt;
}

uint64_t ParseHexadecimal(std::string_view text) {
  uint64_t number = 0;
  // Base 16 of `from_chars` takes neither a sign nor "0x", so both end in a `FormatError`; a value
  // beyond 64 bits is an `OverflowError`.
  ThrowUnlessRead(ReadWhole(Trim(text), number, 16));
  return number;
}

// The templates are defined in this source file, so a type can be read elsewhere only if it is
// instantiated here. The list names built-in types and not aliases such as `int64_t`, so `long`
// and `long long` are both covered.
#define RQ_PARSES(T)                     \
  template T Parse<T>(std::string_view); \
  template std::optional<T> TryParse<T>(std::string_view)

RQ_PARSES(bool);
RQ_PARSES(signed char);
RQ_PARSES(unsigned char);
RQ_PARSES(short);
RQ_PARSES(unsigned short);
RQ_PARSES(int);
RQ_PARSES(unsigned);
RQ_PARSES(long);
RQ_PARSES(unsigned long);
RQ_PARSES(long long);
RQ_PARSES(unsigned long long);
RQ_PARSES(float);
RQ_PARSES(double);

}  // namespace Engine
