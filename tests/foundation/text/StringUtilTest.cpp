/*
 * Pins down the text helpers by their results on odd input: lists and dictionaries of integers,
 * short number formats, encodings, comparison, hexadecimal bytes and colours. The helpers keep no
 * state between calls here, so each check stands alone. Absent text, written as nullopt, is kept
 * apart from empty text throughout.
 */
#include <gmock/gmock.h>

#include "foundation/text/ByteHelper.h"
#include "foundation/text/ColorUtils.h"
#include "foundation/text/StringHelper.h"
#include "foundation/text/StringUtil.h"

namespace RQFrame {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(StringUtil, ReadsAndWritesIntegerLists) {
  EXPECT_THAT(StringUtil::ToIntArray(" 7|8; -9 "), Optional(ElementsAre(7, 8, -9)));
  // An empty piece, a number too large for 32 bits and the piece after the last separator all
  // become 0, so the positions of the others are kept.
  EXPECT_THAT(StringUtil::ToIntArray("1，，9999999999，", "，"), Optional(ElementsAre(1, 0, 0, 0)));
  EXPECT_THAT(StringUtil::ToIntArray(" "), Optional(ElementsAre()));
  EXPECT_FALSE(StringUtil::ToIntArray(std::nullopt));
  EXPECT_EQ(StringUtil::ArrayToString(std::vector{1, -2}), "1;-2");
  EXPECT_EQ(StringUtil::BytesToString(Bytes{0, 255}), "0,255");
}

TEST(StringUtil, DictionariesKeepTheirOrderAndRefuseRepeatedKeys) {
  // Both separators split alike, and the pieces are then taken in pairs: 3 with 4, 1 with 2, and
  // the single x at the end is left out. A bad value inside a pair or a repeated key gives no
  // dictionary at all.
  EXPECT_EQ(StringUtil::DictToString(StringUtil::ToIntDict("3;4|1;2;x")), "3,4;1,2");
  EXPECT_EQ(StringUtil::DictToString(StringUtil::ToIntDict("")), "");
  for (const char* text : {"1;x", "1;2;1;3"})
    EXPECT_FALSE(StringUtil::DictToString(StringUtil::ToIntDict(text))) << text;
  // Entries without exactly one separator are dropped, here c and d, while a keeps its empty
  // value. A repeated key throws in this function.
  EXPECT_EQ(StringUtil::DictToString(StringUtil::StringToDict("b=1&a=&c&d=1=2", '=', '&')), "b=1;a=");
  EXPECT_THROW(StringUtil::StringToDict("a=1;a=2"), ArgumentError);
}

// The unit is chosen before rounding, so 1048575 is shown as 1,024.00K and not as 1M. Negative
// numbers are never shortened. The last case is 2^24 + 1 units of M, one more than single
// precision can hold, and the text shows 2^24.
TEST(StringUtil, CompactNumbersCountIn1024s) {
  const struct {
    int64_t number;
    int dot;
    const char* text;
  } cases[] = {{1023, 1, "1023"},
               {-5'000'000, 1, "-5000000"},
               {1024, 0, "1K"},
               {1536, 1, "1.5K"},
               {1048575, 2, "1,024.00K"},
               {1048576, 0, "1M"},
               {(1LL << 44) + (1 << 20), 0, "16,777,216M"}};
  for (const auto& [number, dot, text] : cases) EXPECT_EQ(StringUtil::NumberToString(number, dot), text);
}

TEST(StringUtil, MeasuresFiltersAndEncodes) {
  // The letters a and b count 1 each. The other characters count 2 for each UTF-16 unit, which is
  // 2 for the first and 4 for the second, and 8 in all.
  EXPECT_EQ(StringUtil::GetCharLength("ab骰🎲"), 8);
  EXPECT_TRUE(StringUtil::IsChinese("café"));
  EXPECT_FALSE(StringUtil::IsChinese("cafe"));
  // The pattern ignores case, and $1 puts back the letter as it was found.
  EXPECT_EQ(StringUtil::FilterString("Bad, bAD", "(b)ad", "$1**"), "B**, b**");
  EXPECT_EQ(StringUtil::FromBase64String(StringUtil::ToBase64String("骰\xFF")), "骰\uFFFD");
  EXPECT_TRUE(StringUtil::IsNumberic(" -0 "));
  // One more than the largest 32-bit integer.
  EXPECT_FALSE(StringUtil::IsNumberic("2147483648"));
}

TEST(StringUtil, AbsentTextIsNotEmptyText) {
  EXPECT_FALSE(StringUtil::EqualString(std::nullopt, std::nullopt));
  EXPECT_TRUE(StringUtil::EqualString("", ""));
  EXPECT_FALSE(StringUtil::Contaions(std::nullopt, ""));
  EXPECT_EQ(StringUtil::Replace(std::nullopt, "a", "b"), "");
  // Split by a string, empty text gives no pieces; split by a character, it gives one empty piece.
  EXPECT_THAT(StringUtil::Split("", "|"), ElementsAre());
  EXPECT_THAT(StringUtil::Split("", '|'), ElementsAre(""));
  EXPECT_EQ(StringHelper::CompareTo(std::nullopt, std::nullopt), 0);
  // Absent text sorts before empty text. The next check shows an alphabetical order, since by
  // character code "B" would come before "a".
  EXPECT_EQ(StringHelper::CompareTo(std::nullopt, ""), -1);
  EXPECT_EQ(StringHelper::CompareTo("B", "a"), 1);
  EXPECT_EQ(StringHelper::ListToString(ValueList{1, nullptr, 2.5}), "1,,2.5,");
  EXPECT_THROW(StringHelper::MessageToStr(nullptr), NullReferenceError);
}

TEST(ByteHelper, ConvertsHexadecimalAndWritesLittleEndian) {
  Bytes bytes = StringHelper::HexToBytes("0aFF0000000b");
  // The four bytes go in lowest first, 04 03 02 01 at positions 1 to 4. The failed write needs
  // positions 5 and 6 of a six-byte array and leaves the last byte as it was.
  ByteHelper::WriteTo(bytes, 1, 0x01020304);
  EXPECT_THROW(ByteHelper::WriteTo(bytes, 5, int16_t{-1}), OutOfRangeError);
  EXPECT_EQ(ByteHelper::ToHex(bytes, "x2"), "0a040302010b");
  EXPECT_EQ(ByteHelper::ToHex(bytes, 4, 2), "010B");
  EXPECT_THAT([] { StringHelper::HexToBytes("abc"); },
              testing::ThrowsMessage<ArgumentError>("The binary key cannot have an odd number of digits: abc"));
}

TEST(ColorUtils, OnlyTheLastSixDigitsCount) {
  // Of the eight digits the first two are ignored: FF is 1, 33 is 51 / 255 = 0.2, 00 is 0, and
  // alpha stays 1. Spaces around the text are allowed, a leading # is not.
  EXPECT_EQ(ColorUtils::ToColorFromStringRGBA(" 12FF3300 "), (Color{1, 0.2f, 0, 1}));
  EXPECT_THROW(ColorUtils::ToColorFromStringRGBA("#FF0000"), FormatError);
}

}  // namespace
}  // namespace RQFrame
