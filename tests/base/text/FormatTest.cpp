/*
 * Checks composite format strings, with their index, width and format parts, and the plain joining
 * done by Concat.
 */
#include <gtest/gtest.h>

#include "base/text/Format.h"
#include "base/time/DateTime.h"

namespace Engine {
namespace {

TEST(Format, FillsFieldsByIndexWidthAndFormat) {
  EXPECT_EQ(Format("{1}{0}{1}", "a", 'b'), "bab");
  // Width counts UTF-16 units: the two characters take 1 + 2, so a width of 4 adds one space.
  EXPECT_EQ(Format("[{0,5}][{0,-5}][{1,4}]", 12, "骰🎲"), "[   12][12   ][ 骰🎲]");
  // Doubled braces stand for one brace, and a string ignores its format.
  EXPECT_EQ(Format("{{{0}}} {1,9:N2} {2:X} {3:link}", 1.0f, 1234.5, int16_t{-1}, "text"), "{1}  1,234.50 FFFF text");
  EXPECT_EQ(Format("{0}|{1}|{2:HH:mm}", nullptr, true, DateTime(2024, 3, 5, 7, 8, 9)), "|True|07:08");
  EXPECT_EQ(Format("plain"), "plain");
}

TEST(Format, RefusesMalformedFormats) {
  // With one argument, index 1 is already out of range.
  for (const char* format : {"{", "}", "{0", "{}", "{x}", "{1}", "{-1}", "{0,}", "{0,2000000000}"}) {
    EXPECT_THROW(Format(format, 1), FormatError) << format;
  }
}

TEST(Format, ConcatJoinsTheTextOfAnything) {
  const char* absent = nullptr;
  const char* present = "!";
  EXPECT_EQ(Concat("a", 1, std::string_view("b"), 0.5f, false, std::optional<int>(), absent, present), "a1b0.5False!");
}

}  // namespace
}  // namespace Engine
