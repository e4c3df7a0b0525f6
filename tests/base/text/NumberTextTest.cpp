/*
 * Checks how numbers are written, with standard and custom formats, and how text is read back as
 * integers, real numbers and booleans. Parse throws a different error for malformed text than for
 * a number out of range, while TryParse gives an empty result.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/text/NumberText.h"

namespace Engine {
namespace {

TEST(NumberText, WritesRealNumbers) {
  const struct {
    double number;
    const char* format;
    const char* text;
  } cases[] = {
      {1, "", "1"},
      {-0.0, "", "0"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {1e14, "", "100000000000000"},
      {1.5e15, "", "1.5E+15"},
      {NAN, "F1", "NaN"},
      {-INFINITY, "", "-Infinity"},
      {2.675, "F2", "2.68"},
      {-2.5, "F0", "-3"},
      {-0.004, "F2", "0.00"},
      {0.05, "F1", "0.1"},
      {999999.996, "N", "1,000,000.00"},
      {123, "N0", "123"},
      {0.016, "#.000", ".016"},
      {0, "#0.00", "0.00"},
      {3.14159, "00.00", "03.14"},
      {1234.5, "#,0.##", "1,234.5"},
      {2, "0.##", "2"},
      {0.256, "0.0%", "25.6%"},
      {0.256, "P0", "26 %"},
      {12345.678, "e2", "1.23e+004"},
      {12345.678, "G3", "1.23E+04"},
      {7, "0 ms", "7 ms"},
  };
  for (const auto& [number, format, text] : cases) EXPECT_EQ(NumberText(number, format), text) << format;
  EXPECT_EQ(NumberText(0.1f), "0.1");
  // Both floats have eight integer digits, but 1e7 needs one significant digit and takes an
  // exponent, while 16777216 needs all eight and is written out.
  EXPECT_EQ(NumberText(1e7f), "1E+07");
  EXPECT_EQ(NumberText(16777216.0f), "16777216");
  EXPECT_THROW(NumberText(1.0, "X2"), FormatError);
}

TEST(NumberText, WritesIntegers) {
  EXPECT_EQ(NumberText(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(NumberText(UINT64_MAX), "18446744073709551615");
  // The 3 counts digits without the sign. In hexadecimal, a negative int shows its 32-bit two's
  // complement.
  EXPECT_EQ(NumberText(-7, "D3"), "-007");
  EXPECT_EQ(NumberText(0, "00"), "00");
  EXPECT_EQ(NumberText(100, "F1"), "100.0");
  EXPECT_EQ(NumberText(uint8_t{10}, "x2"), "0a");
  EXPECT_EQ(NumberText(-2, "X"), "FFFFFFFE");
}

TEST(NumberText, ReadsIntegersWithinTheirRange) {
  EXPECT_EQ(Parse<int>(" +12\t"), 12);
  EXPECT_EQ(Parse<int>("-2147483648"), INT32_MIN);
  EXPECT_THROW(Parse<int>("2147483648"), OverflowError);
  EXPECT_THROW(Parse<uint64_t>("18446744073709551616"), OverflowError);
  EXPECT_THROW(Parse<uint8_t>("-1"), OverflowError);
  // Integers accept outer white space and one sign, but no decimal point or thousands separator.
  for (const char* text : {"", "-", "+-1", "1.0", "1,000", "0x1", "1 2"})
    EXPECT_THROW(Parse<int>(text), FormatError) << text;
}

TEST(NumberText, ReadsRealNumbersAndBooleans) {
  // Real numbers do allow separators, though not after the decimal point, as "1.0,0" below shows.
  EXPECT_EQ(Parse<float>("-1,234.5e1"), -12345.0f);
  EXPECT_EQ(Parse<double>(".5"), 0.5);
  EXPECT_EQ(Parse<double>("-Infinity"), -INFINITY);
  // Too small a number becomes zero, whereas 0.001e60 is 1e57, beyond the largest float of about
  // 3.4e38, and throws.
  EXPECT_EQ(Parse<float>("1e-60"), 0.0f);
  EXPECT_THROW(Parse<float>("0.001e60"), OverflowError);
  for (const char* text : {"", ".", "inf", "--1", "1.0,0", "1f"}) EXPECT_FALSE(TryParse<double>(text)) << text;
  EXPECT_EQ(TryParse<bool>(" TRUE "), true);
  EXPECT_FALSE(TryParse<bool>("1").has_value());
}

}  // namespace
}  // namespace Engine
