/*
 * Pins the exact text that two parameter collections and a URL decoder produce. Both collections
 * keep the first value of a repeated key and the order of insertion; they part ways on how pairs
 * end and on an absent value.
 */
#include "net/http/CustomParams.h"
#include "net/http/HttpParams.h"
#include "net/http/HttpUtility.h"
#include "support/Frames.h"

namespace RQFrame {
namespace {

using testing::ElementsAre;

TEST(CustomParams, KeepsTheFirstValueAndTheOrderAndEscapesOnlyJson) {
  const Testing::EngineLogCapture console;
  CustomParams params;
  EXPECT_EQ(params.ToJson(), "{}");
  // The number lies below the 32-bit range, so a narrower conversion on the way to text would
  // show.
  params.AddField("b", -5'000'000'000);
  params.AddField("b", "later");
  params.AddField("a", std::nullopt);
  params.AddField("a", "x&\"\\\n\x01é");
  EXPECT_EQ(params.GetSendData(), "b=-5000000000&a=x&\"\\\n\x01é");
  EXPECT_EQ(params.ToJson(), R"({"b": "-5000000000","a": "x&\"\\\n\u0001é"})");
  EXPECT_EQ(params.GetPostForm().Body(), "b=-5000000000&a=x%26%22%5C%0A%01%C3%A9");
  EXPECT_EQ(params.GetParamValue("c"), "");
  EXPECT_THAT(console.Messages(), ElementsAre("ToJson error: str length < 1", "AddField return _key a is null"));
}

TEST(HttpParams, EndsEveryPairAndStoresAnAbsentText) {
  HttpParams params;
  params.AddField("n", 0);
  params.AddField("n", "later");
  params.AddField("a", "1");
  EXPECT_EQ(params.GetPostForm().Body(), "n=0&a=1");
  // The form is read once before this line because an absent value makes GetPostForm throw
  // afterwards, while the other two outputs show it as empty.
  params.AddField("z", std::nullopt);
  EXPECT_EQ(params.GetSendData(), "n=0&a=1&z=&");
  EXPECT_EQ(params.ToJson(), R"({"n": "0","a": "1","z": ""})");
  EXPECT_THROW(params.GetPostForm(), ArgumentNullError);
}

TEST(HttpUtility, DecodesBytesAndUnitsAndKeepsWhatIsNoEscape) {
  // In "%%41" the first percent sign starts no escape and stays, then %41 becomes A. The two %u
  // units of the die are surrogate halves that must join into one character, and a lone E9 byte is
  // not valid UTF-8.
  const std::pair<const char*, const char*> cases[] = {
      {"a+b%41%u0042", "a bAB"},          {"%4", "%4"},         {"%%41", "%A"},
      {"%zz%u00zz%u41", "%zz%u00zz%u41"}, {"%-1%+1", "%-1% 1"}, {"é+%u00E9%C3%A9", "é éé"},
      {"%uD83C%uDFB2+🎲", "🎲 🎲"},       {"%E9", "\uFFFD"}};
  for (const auto& [text, decoded] : cases) EXPECT_EQ(HttpUtility::UrlDecode(text), decoded);
  EXPECT_EQ(HttpUtility::UrlDecode(std::nullopt), std::nullopt);
  EXPECT_EQ(HttpUtility::UrlDecode("%D6%D0%u6587文", "gbk"), "中文文");
  EXPECT_THROW(HttpUtility::UrlDecode("%41", "no such"), ArgumentError);
}

}  // namespace
}  // namespace RQFrame
