/*
 * Checks Base64 and hexadecimal in both directions, and which texts they refuse with a
 * FormatError.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/crypto/Encodings.h"

namespace Engine {
namespace {

TEST(Encodings, Base64KeepsEveryLength) {
  for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
    EXPECT_EQ(FromBase64(coded), ToBytes(plain));
  }
  EXPECT_EQ(FromBase64("Zm9v\r\nZg=="), ToBytes("foof"));
  // Line breaks between groups are skipped, but missing, excess or inner padding and characters
  // outside the alphabet are errors.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9-"}) EXPECT_THROW(FromBase64(text), FormatError) << text;
}

TEST(Encodings, HexReadsEitherCase) {
  EXPECT_EQ(ToLowerHex(FromHex("0aFF")), "0aff");
  for (const char* text : {"0", "0g", "-1", " 1"}) EXPECT_THROW(FromHex(text), FormatError) << text;
}

}  // namespace
}  // namespace Engine
