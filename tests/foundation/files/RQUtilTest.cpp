/*
 * Checks RQUtil's scrambling, hashing and file naming, the CRC register and the reader for
 * scrambled text. PlainTone and PlainIone restate the two scrambling formats byte by byte, and
 * RQUtil's results must equal theirs for many lengths, offsets and cuts. Tone depends on the
 * length and position of the range, so a range is undone with the same offset and count. Ione
 * depends on a seed that each call hands on, so data may be cut anywhere as long as the pieces are
 * taken in order.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "base/crypto/Encodings.h"
#include "base/io/MemoryStream.h"
#include "foundation/files/CRC.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/IoneStreamReader.h"
#include "foundation/files/RQUtil.h"
#include "support/Frames.h"

namespace RQFrame {
namespace {

using testing::ElementsAre;

Bytes Counting(size_t size) {
  Bytes bytes(size);
  std::iota(bytes.begin(), bytes.end(), 0);
  return bytes;
}

// The formats' rules, a byte at a time.

Bytes PlainTone(Bytes data, int offset, int count) {
  const int half = count / 2 % 256;
  // The start comes from the length: 10 bytes give half 5 and state 18. The first step makes it
  // 36, and (36 + 5 + 0) % 7 - 5 adds 1, which turns 7b into 7c as in the fixed value below.
  int state = half % 97 + 13;
  for (int i = offset; i < offset + count; ++i) {
    state = (state << 1 | state >> 7) & 0xFF;
    // The index counts from the start of the array and not of the range, so the same bytes at
    // another offset come out differently.
    data[i] += (state + half + i) % 7 - 5;
  }
  return data;
}

Bytes PlainIone(Bytes data, uint32_t& seed) {
  for (uint8_t& byte : data) {
    // The seed is unsigned so that the right shift brings in zeros. A start such as -12345 lets
    // its high bits take part in the first step; from then on the seed stays below 256.
    seed = (seed << 1 | seed >> 7) & 0xFF;
    byte += seed % 7 - 5;
  }
  return data;
}

TEST(RQUtil, GivesTheValuesThatPeersExpect) {
  Bytes tone = ToBytes(R"({"code":0})");
  Bytes ione = tone;
  int32_t seed = FileUtils::SEED_IONE;
  // Without a key, Encrypt uses tone; with a key it uses DES, as the later cases show.
  EXPECT_EQ(ToLowerHex(RQUtil::Encrypt(tone, nullptr)), "7c1e6270646223372b7a");
  EXPECT_EQ(ToLowerHex(RQUtil::EncryptIone(ione, seed)), "7c225e6e60661f36317d");
  EXPECT_EQ(RQUtil::toRQCode("Evn.json"), 1796669534);
  EXPECT_EQ(RQUtil::toRQCode("骰子🎲"), 1554365988);
  EXPECT_EQ(RQUtil::DecryptMD5Str("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(RQUtil::DecryptDESStr("hello, dice", "12345678"), "4D1167CFC677971E76B4C47FD9D78D36");
}

TEST(RQUtil, ToneEqualsThePlainLoopAtAnyOffsetAndLength) {
  for (const int offset : {0, 5}) {
    // The state repeats after 8 steps and the index modulo 7 after 7, so the added values repeat
    // every 56 bytes. The lengths lie around one such period and around sixteen, 896. At 513, half
    // is 256 and wraps to 0.
    for (const int count : {0, 1, 55, 56, 57, 513, 896, 897, 5001}) {
      // Three bytes beyond the range, and those before the offset, are compared too and have to
      // stay unchanged.
      const Bytes plain = Counting(offset + count + 3);
      Bytes data = plain;
      RQUtil::EncryptTone(data, offset, count);
      EXPECT_EQ(data, PlainTone(plain, offset, count)) << offset << "+" << count;
      RQUtil::DecryptTone(data, offset, count);
      EXPECT_EQ(data, plain);
    }
  }
  Bytes small(4);
  EXPECT_THROW(RQUtil::EncryptTone(small, 2, 3), OutOfRangeError);
}

TEST(RQUtil, IoneEqualsThePlainLoopHoweverItIsCut) {
  for (const int32_t start : {FileUtils::SEED_IONE, -12345}) {
    for (const int cut : {0, 1, 13, 1000}) {
      Bytes data = Counting(2001);
      int32_t seed = start;
      uint32_t plain_seed = start;
      // The first call leaves its seed for the second. A cut of 0 shows that an empty piece does
      // not move it.
      RQUtil::EncryptIone(data, 0, cut, seed);
      RQUtil::EncryptIone(data, cut, 2001 - cut, seed);
      EXPECT_EQ(data, PlainIone(Counting(2001), plain_seed));
      EXPECT_EQ(seed, static_cast<int32_t>(plain_seed));
    }
  }
}

TEST(RQUtil, TheSwitchTurnsOffAllButIone) {
  DefinitionCfg::EncryptSupport = false;
  Bytes data = Counting(20);
  RQUtil::EncryptTone(data);
  // The switch acts before the key is looked at: a three-letter key would otherwise be refused, as
  // "short" is below.
  EXPECT_EQ(RQUtil::Encrypt(data, AsBytes("any")), Counting(20));
  int32_t seed = FileUtils::SEED_IONE;
  RQUtil::EncryptIone(data, seed);
  EXPECT_NE(data, Counting(20));
}

TEST(RQUtil, DesRefusesBadKeysAndPadding) {
  const Bytes cipher = RQUtil::Encrypt(Counting(16), AsBytes("12345678"));
  EXPECT_EQ(RQUtil::Decrypt(cipher, AsBytes("12345678")), Counting(16));
  // Sixteen bytes fill two blocks, so the padding takes a third, which is cut off here. The text
  // then ends in the byte 15, impossible as padding for blocks of 8.
  EXPECT_THROW(RQUtil::Decrypt(ByteView(cipher).first(16), AsBytes("12345678")), FormatError);
  EXPECT_THROW(RQUtil::Encrypt(cipher, AsBytes("short")), ArgumentError);
}

TEST(RQUtil, ToneBlocksCarryTheirLengthAndNeverOverrunAnArray) {
  MemoryStream stream;
  Bytes block = Counting(258);
  RQUtil::WriteEncryptTone(stream, block, 0, 258, true);
  // The length goes in front unscrambled, high byte first: 258 is 1 * 256 + 2.
  EXPECT_EQ(ToLowerHex(ByteView(stream.Contents()).first(4)), "00000102");

  int count = 0;
  stream.SetPosition(0);
  EXPECT_EQ(RQUtil::ReadDecryptTone(stream, nullptr, 0, count, true), Counting(258));
  stream.SetPosition(0);
  // From index 1, 258 bytes would need room for 259, one more than the array has.
  EXPECT_THROW(RQUtil::ReadDecryptTone(stream, block, 1, count, true), OutOfRangeError);
}

TEST(RQUtil, AnImpossibleBlockLengthIsLoggedAndReadsAsEmpty) {
  const Testing::EngineLogCapture log;
  // Two lengths and no data: FFFFFFFF reads as -1, and 3E800001 as 1048576001. The second call
  // finds its own length because the refused one has been consumed.
  MemoryStream stream(FromHex("FFFFFFFF3E800001"));
  int count = 7;
  EXPECT_THAT(RQUtil::ReadDecryptTone(stream, nullptr, 0, count, true), testing::IsEmpty());
  EXPECT_THAT(RQUtil::ReadDecryptTone(stream, nullptr, 0, count, true), testing::IsEmpty());
  EXPECT_EQ(count, 0);
  EXPECT_THAT(log.Messages(),
              ElementsAre("[ReadDecryptTone] ERROR count:-1", "[ReadDecryptTone] ERROR too big count:1048576001"));
}

TEST(RQUtil, HashesNamesByUnitsIntoKindsAndBuckets) {
  // Positions count UTF-16 units. The die takes two and the next character one, so 3 is where
  // "Evn.json" begins, and its 8 units give the same code as the name alone.
  EXPECT_EQ(RQUtil::toRQCode("🎲骰Evn.json!", 3, 8), 1796669534);
  // Hashing stops at the zero character, so the c does not count.
  EXPECT_EQ(RQUtil::toHashCode(std::string_view("ab\0c", 4)), RQUtil::toHashCode("ab"));
  EXPECT_EQ(RQUtil::toHashCode(""), 371857150);
  EXPECT_EQ(RQUtil::toEncryptAutoName("Evn.json"), "1796669534.tone");
  EXPECT_EQ(RQUtil::toEncryptAutoName("Evn.JSON"), RQUtil::toEncryptHoneName("Evn.JSON"));

  // The folder is the code modulo the number of buckets: 34 for the default of 100, and 4 for 10.
  EXPECT_EQ(RQUtil::toEncryptNameWithSubName("Evn.json"), "34/1796669534.tone");
  EXPECT_EQ(RQUtil::toEncryptNameWithSubName("Evn.json", 100, ".ione"), "34/1796669534.ione");
  EXPECT_EQ(RQUtil::toEncryptNameWithSubName("Evn.json", 10, ""), "4/1796669534");
  // Asked again after calls with another suffix and bucket count, the defaults must still give the
  // first answer.
  EXPECT_EQ(RQUtil::toEncryptNameWithSubName("Evn.json"), "34/1796669534.tone");
  EXPECT_EQ(RQUtil::toEncryptNameWithSubName("骰子🎲"), "88/1554365988.hone");
  EXPECT_EQ(RQUtil::GetDirectoryName("a\\b\\c"), "a/b");
}

TEST(CRC, BytesAndBlocksFeedOneRegister) {
  const ByteView digits = AsBytes("123456789");
  CRC crc;
  crc.UpdateByte('1');
  // Start 1 and length 7 cover "2345678"; the digits at both ends go in through UpdateByte.
  crc.Update(digits, 1, 7);
  crc.Update({});
  crc.UpdateByte('9');
  EXPECT_EQ(crc.GetDigest(), 0xCBF43926);
  EXPECT_TRUE(CRC::VerifyDigest(0xCBF43926, digits, 0, 9));
  crc.Init();
  EXPECT_EQ(crc.GetDigest(), 0u);
}

TEST(IoneStreamReader, ReadUnscramblesAnyTextAndPeekDoesNot) {
  Bytes bytes = ToBytes("\uFEFF{骰é🎲}");
  int32_t seed = FileUtils::SEED_IONE;
  RQUtil::EncryptIone(bytes, seed);
  const auto stream = std::make_shared<MemoryStream>(bytes);
  IoneStreamReader reader(stream, TextEncoding::Utf8, true, 1, true);
  reader.SetSeed(FileUtils::SEED_IONE);

  // The loop waits for five units: three single characters and the two halves of the die. The byte
  // order mark is skipped but still advances the seed.
  std::u16string text;
  while (text.size() < 5) text += static_cast<char16_t>(reader.Read());
  EXPECT_EQ(text, u"{骰é🎲");
  // Peek gives the scrambled byte and leaves the seed alone, so the Read after it still yields the
  // brace.
  EXPECT_EQ(reader.Peek(), bytes.back());
  EXPECT_EQ(reader.Read(), '}');
  EXPECT_EQ(reader.Read(), -1);
  EXPECT_EQ(reader.Seed, seed);
  reader.Close();
  EXPECT_NO_THROW(stream->ReadByte());
}

}  // namespace
}  // namespace RQFrame
