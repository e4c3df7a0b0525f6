/*
 * Pins down the binary patch format, the suffix sort and matching behind it, and the handling of
 * ZIP comments. A patch is a header of four 8-byte integers followed by three compressed blocks:
 * control triples, difference bytes and extra bytes. HandMade builds such patches without Create,
 * so Apply is tested against the format itself; Create is tested against a hand-made patch and by
 * applying what it produced. Random data and edits take fixed seeds, so failures repeat.
 */
#include <numeric>
#include <random>

#include "base/io/FileStream.h"
#include "base/io/MemoryStream.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/game/PatchSamples.h"
#include "update/patch/BinaryPatchUtility.h"
#include "update/patch/Bzip2.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Patcher = BinaryPatchUtility;

constexpr int64_t kMebibyte = 1 << 20;

void ApplyTo(Stream& output, const Bytes& old_data, const Bytes& patch, bool copy_comment = false) {
  MemoryStream input(old_data);
  // Each call of the factory gives a new stream over the same bytes, so readers of different
  // blocks can keep their own positions.
  Patcher::Apply(input, [&] { return std::make_shared<MemoryStream>(patch); }, output, copy_comment);
}

Bytes Applied(const Bytes& old_data, const Bytes& patch, bool copy_comment = false) {
  MemoryStream output;
  ApplyTo(output, old_data, patch, copy_comment);
  return output.TakeContents();
}

Bytes Compressed(ByteView bytes) {
  MemoryStream stream;
  Bzip2Writer writer(stream);
  writer.Write(bytes);
  // Bzip2 writes its last block and trailer when finished, so taking the contents earlier would
  // give a cut stream.
  writer.Finish();
  return stream.TakeContents();
}

/// Lays a patch out by hand, without the engine's own header and triple records.
Bytes HandMade(int64_t new_size, const std::vector<int64_t>& triples, const Bytes& diff, const Bytes& extra = {}) {
  const auto row = [](const std::vector<int64_t>& integers) {
    Bytes bytes(integers.size() * 8);
    for (int index = 0; index < std::ssize(integers); ++index) Patcher::WriteInt64(integers[index], bytes, index * 8);
    return bytes;
  };
  const Bytes blocks[] = {Compressed(row(triples)), Compressed(diff), Compressed(extra)};
  // The signature lies at 0, the control length at 8, the diff length at 16 and the new size at
  // 24. The extra block's length is not stored; it takes what is left.
  Bytes patch = row({3473478480300364610, std::ssize(blocks[0]), std::ssize(blocks[1]), new_size});
  for (const Bytes& block : blocks) patch.insert(patch.end(), block.begin(), block.end());
  return patch;
}

Bytes WithInteger(Bytes patch, int32_t offset, int64_t value) {
  Patcher::WriteInt64(value, patch, offset);
  return patch;
}

TEST(BinaryPatch, IntegersAreSignAndMagnitude) {
  // The integers are little-endian with the sign in the top bit of the last byte, not two's
  // complement: -1 is 1 with 0x80 at the end. INT64_MIN has no 63-bit magnitude and is refused.
  const std::pair<int64_t, Bytes> cases[] = {
      {-1, {1, 0, 0, 0, 0, 0, 0, 0x80}},
      {0x0102, {2, 1, 0, 0, 0, 0, 0, 0}},
      {INT64_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {-INT64_MAX, Bytes(8, 0xFF)},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(Patcher::ReadInt64(bytes, 0), value);
    EXPECT_EQ(WithInteger(Bytes(8), 0, value), bytes);
  }
  EXPECT_THROW(WithInteger(Bytes(8), 0, INT64_MIN), OutOfRangeError);
  EXPECT_THROW(Patcher::ReadInt64(Bytes(8), 1), OutOfRangeError);
}

TEST(BinaryPatch, TriplesAddThenCopyThenSeek) {
  const Bytes old_data = {10, 20, 30, 40, 250};
  // The first triple adds 1 and 0 to 10 and 20, copies 7 and moves the old position from 2 to 4.
  // The empty one changes nothing. The third gives 250 + 10 = 260, so 4 in a byte, and goes back
  // from 5 to 1. The last gives 20 + 255 = 275, so 19, then copies 8 and 9.
  const Bytes patch = HandMade(7, {2, 1, 2, /**/ 0, 0, 0, /**/ 1, 0, -4, /**/ 1, 2, 0}, {1, 0, 10, 255}, {7, 8, 9});
  EXPECT_THAT(Applied(old_data, patch), ElementsAre(11, 20, 7, 4, 19, 8, 9));
  EXPECT_EQ(Patcher::GetCompositeSize(), 7);

  EXPECT_EQ(Applied(old_data, HandMade(0, {}, {})), Bytes());
  EXPECT_EQ(Patcher::GetCompositeSize(), 0);
}

TEST(BinaryPatch, ARegionThatLeavesTheOldFilePassesUnchangedInChunks) {
  struct Recorder : MemoryStream {
    void Write(ByteView bytes) override {
      Sizes.push_back(std::ssize(bytes));
      MemoryStream::Write(bytes);
    }
    std::vector<int64_t> Sizes;
  } output;
  // The seek to 90 leaves 10 old bytes, which give 5 + 1 = 6. Beyond the old file the difference
  // bytes come out as they are, here 1.
  ApplyTo(output, Bytes(100, 5), HandMade(3 * kMebibyte, {0, 0, 90, 3 * kMebibyte, 0, 0}, Bytes(3 * kMebibyte, 1)));

  Bytes expected(3 * kMebibyte, 1);
  std::fill_n(expected.begin(), 10, 6);
  EXPECT_TRUE(output.Contents() == expected);
  EXPECT_THAT(output.Sizes, ElementsAre(kMebibyte, kMebibyte, kMebibyte));
}

TEST(BinaryPatch, RefusesCorruptNumbers) {
  // The sound patch is one triple that adds 4 zeros. Among the faults, the two INT64_MAX lengths
  // would wrap to -2 when added, which with the 32-byte header gives 30, an offset inside the
  // patch. 2^32 + 4 would become a valid 4 if cut to 32 bits.
  const Bytes sound = HandMade(4, {4, 0, 0}, Bytes(4));
  const std::pair<const char*, Bytes> cases[] = {
      {"signature", WithInteger(sound, 0, 1)},
      {"negative control length", WithInteger(sound, 8, -1)},
      {"negative diff length", WithInteger(sound, 16, -1)},
      {"negative size", WithInteger(sound, 24, -1)},
      {"block past the end", WithInteger(sound, 16, 1000)},
      {"lengths that overflow", WithInteger(WithInteger(sound, 8, INT64_MAX), 16, INT64_MAX)},
      {"too many diff bytes", HandMade(4, {5, 0, 0}, Bytes(5))},
      {"too many extra bytes", HandMade(4, {2, 3, 0}, Bytes(2), Bytes(3))},
      {"negative diff count", HandMade(4, {-1, 4, 0}, {}, Bytes(4))},
      {"negative extra count", HandMade(4, {4, -1, 0}, Bytes(4))},
      {"count that is 4 in 32 bits", HandMade(4, {(int64_t{1} << 32) + 4, 0, 0}, Bytes(4))},
      {"seek that overflows", HandMade(4, {1, 0, INT64_MAX, 3, 0, 0}, Bytes(4))},
  };
  for (const auto& [fault, patch] : cases) {
    EXPECT_THAT([&] { Applied(Bytes(4), patch); }, ThrowsMessage<FormatError>("Corrupt patch.")) << fault;
  }
}

TEST(BinaryPatch, FailsOutsideTheOldFileAndAtTheEndOfABlock) {
  const Bytes old_data(4, 1);
  // A region may run past the old file's end but must start from 0 to 4 here: -1 and 5 are
  // refused, while 4, exactly the end, passes the difference bytes through.
  EXPECT_THROW(Applied(old_data, HandMade(2, {0, 0, -1, 2, 0, 0}, Bytes(2))), OutOfRangeError);
  EXPECT_THROW(Applied(old_data, HandMade(2, {0, 0, 5, 2, 0, 0}, Bytes(2))), OutOfRangeError);
  EXPECT_EQ(Applied(old_data, HandMade(2, {0, 0, 4, 2, 0, 0}, Bytes(2))), Bytes(2));

  // The next block follows each at once, and must not be taken for more of it.
  EXPECT_THROW(Applied(old_data, HandMade(4, {2, 0, 0}, Bytes(24))), EndOfStreamError);
  EXPECT_THROW(Applied(old_data, Bytes(31)), EndOfStreamError);
  MemoryStream output;
  // The second region asks for 2 difference bytes and one is left, so it fails before any of it is
  // written; the first region's bytes stay in the output.
  EXPECT_THROW(ApplyTo(output, old_data, HandMade(4, {2, 0, 0, 2, 0, 0}, Bytes(3), Bytes(9))), EndOfStreamError);
  EXPECT_THAT(output.Contents(), ElementsAre(1, 1));
}

TEST(BinaryPatch, RefusesStreamsThatCannotDoTheJob) {
  struct Unseekable : MemoryStream {
    bool CanSeek() const override { return false; }
  } unseekable;
  MemoryStream closed;
  closed.Close();
  const auto apply_from = [](auto patch) {
    MemoryStream file;
    // decltype keeps the derived type when the stream is copied; a plain MemoryStream would lose
    // the CanSeek override.
    Patcher::Apply(file, [&] { return std::make_shared<decltype(patch)>(patch); }, file, false);
  };
  const auto refused = [](const char* text) { return ThrowsMessage<ArgumentError>(HasSubstr(text)); };

  EXPECT_THAT([&] { apply_from(closed); }, refused("Patch stream must be readable."));
  EXPECT_THAT([&] { apply_from(unseekable); }, refused("Patch stream must be seekable."));
  EXPECT_THAT([&] { Patcher::Apply(closed, nullptr, closed, false); }, refused("openPatchStream"));
  EXPECT_THAT([&] { Patcher::Create({}, {}, unseekable); }, refused("Output stream must be seekable."));
  EXPECT_THAT([&] { Patcher::Create({}, {}, closed); }, refused("Output stream must be writable."));
}

TEST(BinaryPatch, MutatedPatchesFailCleanly) {
  const Bytes old_data = RandomBytes(2000, 1);
  const Bytes sound = PatchBetween(old_data, Edited(old_data, 10, 2));
  std::mt19937 random(3);
  int refused = 0;
  for (int round = 0; round < 400; ++round) {
    Bytes patch = sound;
    if (round % 4 == 0) {
      patch.resize(random() % patch.size());
    } else {
      // A quarter of the rounds cut the patch, a quarter flip one bit in the header and the rest
      // flip one bit anywhere. % binds tighter than <<, so the shift is 0 to 7.
      patch[random() % (round % 4 == 1 ? Patcher::c_headerSize : patch.size())] ^= 1 << random() % 8;
    }
    try {
      // A mutation may go unnoticed, but the output must still have the length that the header
      // announces.
      EXPECT_EQ(std::ssize(Applied(old_data, patch)), Patcher::ReadInt64(patch, 24));
    } catch (const Error&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 200);
}

TEST(BinaryPatch, SortsSuffixes) {
  for (const int alphabet : {1, 2, 3, 256}) {
    for (const size_t size : {0, 1, 2, 15, 16, 17, 1000}) {
      const Bytes data = RandomBytes(size, 4, alphabet);
      // One more than the data, for the empty suffix at its end, which sorts first. With a single
      // letter each shorter suffix precedes the longer ones, so three bytes give 3, 2, 1, 0.
      std::vector<int32_t> expected(size + 1);
      std::iota(expected.begin(), expected.end(), 0);
      std::ranges::sort(expected, {}, [&](int32_t offset) { return AsText(data).substr(offset); });
      EXPECT_EQ(Patcher::SuffixSort(data), expected) << size << " bytes below " << alphabet;
    }
  }
}

TEST(BinaryPatch, ComparesTailsOfAnyLength) {
  const Bytes left(3000, 0xF0);
  for (const int32_t equal : {0, 7, 8, 9, 1023, 1024, 2055, 2999}) {
    Bytes right = left;
    right[equal] = 0x10;
    EXPECT_EQ(Patcher::MatchLength(left, 0, right, 0), equal);
    // 0xF0 - 0x10 = 0xE0 with bytes taken as unsigned; as signed ones the result would be negative
    // and the order reversed.
    EXPECT_EQ(Patcher::CompareBytes(left, 0, right, 0), 0xE0);
  }
  // The shorter tail is a prefix of the longer, and a difference in length alone counts as equal.
  EXPECT_EQ(Patcher::CompareBytes(left, 5, left, 0), 0);
}

TEST(BinaryPatch, CreatesTheTriplesOfAMoveAndAnInsertion) {
  const Bytes old_data = ToBytes("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const Bytes new_data = ToBytes("ABCDEFGHIJKLMNOPQRSTUVWXYZ123abcdefghijklnnopqrstuvwxyz");
  Bytes diff(52);
  diff[26 + 12] = 1;

  // The patch has to start at the stream's current position, behind these 6 bytes.
  MemoryStream output(ToBytes("before"));
  output.Seek(0, SeekOrigin::End);
  Patcher::Create(old_data, new_data, output);
  EXPECT_EQ(output.Position(), output.Length());
  output.SetPosition(6);
  const Bytes patch = output.ReadToEnd();

  auto control = std::make_shared<MemoryStream>(patch);
  control->SetPosition(Patcher::c_headerSize);
  Bytes triples(3 * 24);
  Bzip2Reader(control, control->Length()).ReadExactly(triples);
  const int64_t last_seek = Patcher::ReadInt64(triples, 64);  // leads nowhere
  // Seek to the capitals at 26, take 26 of them and insert 123, go from 52 back to 0, then take
  // the small letters, where n replaces m at index 12 and leaves a difference of 1.
  EXPECT_EQ(patch, HandMade(55, {0, 0, 26, /**/ 26, 3, -52, /**/ 26, 0, last_seek}, diff, ToBytes("123")));
}

TEST(BinaryPatch, ApplyUndoesCreate) {
  std::vector<std::pair<Bytes, Bytes>> cases = {
      {{}, {}},
      {{}, RandomBytes(100, 1)},
      {RandomBytes(100, 1), {}},
      {RandomBytes(3000, 1), RandomBytes(3000, 2)},
      {Bytes(20000, 0), Bytes(30000, 0)},
      {Bytes(20000, 7), Edited(Bytes(20000, 7), 5, 1)},
  };
  for (uint32_t seed = 0; seed < 40; ++seed) {
    // Even seeds use two byte values, which makes for many repeats; seed 0 gives empty data.
    const Bytes old_data = RandomBytes(seed * 150, seed, seed % 2 ? 256 : 2);
    cases.emplace_back(old_data, Edited(old_data, static_cast<int>(seed), seed));
  }
  for (const auto& [old_data, new_data] : cases) {
    EXPECT_TRUE(Applied(old_data, PatchBetween(old_data, new_data)) == new_data)
        << old_data.size() << " to " << new_data.size() << " bytes";
  }
}

TEST(BinaryPatch, SmallEditsOfALargeFileGiveASmallPatch) {
  const Bytes old_data = RandomBytes(kMebibyte + 100000, 5);
  const Bytes new_data = Edited(old_data, 20, 6);
  const Bytes patch = PatchBetween(old_data, new_data);
  EXPECT_LT(patch.size(), 2000u);
  EXPECT_TRUE(Applied(old_data, patch) == new_data);
}

// Repeated stretches send the patch elsewhere in the old file and back, by a few bytes at a time.
TEST(BinaryPatch, ReadsTheOldFileOnceHoweverThePatchJumpsAbout) {
  struct Counter : MemoryStream {
    using MemoryStream::MemoryStream;
    size_t Read(std::span<uint8_t> buffer) override {
      const size_t size = MemoryStream::Read(buffer);
      BytesRead += static_cast<int64_t>(size);
      return size;
    }
    int64_t BytesRead = 0;
  };
  const std::string comment(300, 'c');
  const Bytes old_entries = RandomBytes(kMebibyte, 7);
  const Bytes new_entries = Edited(old_entries, 300, 8);
  const Bytes patch = PatchBetween(WithZipEnd(old_entries, ""), WithZipEnd(new_entries, ""));
  for (const bool copy_comment : {false, true}) {
    Counter input(WithZipEnd(old_entries, copy_comment ? comment : ""));
    MemoryStream output;
    Patcher::Apply(input, [&] { return std::make_shared<MemoryStream>(patch); }, output, copy_comment);
    EXPECT_TRUE(output.Contents() == WithZipEnd(new_entries, copy_comment ? comment : ""));
    // 65557 is the longest comment, 65535, plus the 22 bytes of the end record. What remains may
    // exceed one reading of the file by a tenth.
    EXPECT_LT(input.BytesRead - (copy_comment ? 65557 : 0),
              kMebibyte * 11 / 10);  // the comment's search reads the tail
  }
}

TEST(ZipComment, IsFoundBehindTheTrueEndRecord) {
  // A whole end record placed inside the comment. With the exclamation mark behind it, its own
  // length of 5 ends one byte short of the file's end, which tells it from the true record.
  const std::string decoy(AsText(WithZipEnd({}, "inner")));
  for (const std::string& comment : {std::string(), std::string(300, 'c'), std::string(65535, 'c'), decoy + "!"}) {
    MemoryStream archive(WithZipEnd(RandomBytes(70000, 1), comment));
    EXPECT_EQ(Patcher::GetComment(archive), ToBytes(comment));
  }
}

TEST(ZipComment, IsReplacedByALongerOrAShorterOne) {
  FileStream archive(ScratchFolder() / "archive.zip", FileMode::Create);
  archive.Write(WithZipEnd(ToBytes("entries"), "first"));
  for (const std::string& comment : {std::string(300, 'x'), std::string("y"), std::string()}) {
    Patcher::SetComment(archive, ToBytes(comment));
    archive.SetPosition(0);
    EXPECT_EQ(archive.ReadToEnd(), WithZipEnd(ToBytes("entries"), comment));
  }
}

TEST(ZipComment, FailuresAreLoggedAndChangeNothing) {
  const EngineLogCapture log;
  MemoryStream plain(Bytes(40));
  MemoryStream archive(WithZipEnd({}, "kept"));
  EXPECT_EQ(Patcher::GetComment(plain), std::nullopt);
  Patcher::SetComment(plain, Bytes(1));
  // nullopt does nothing and logs nothing, so the six calls give five messages. 65536 is one more
  // than the 16-bit length can hold. The message texts are matched letter by letter, spelling
  // included.
  Patcher::SetComment(archive, std::nullopt);
  Patcher::SetComment(archive, Bytes(65536));
  archive.Close();
  Patcher::SetComment(archive, Bytes(1));
  EXPECT_EQ(Patcher::GetComment(archive), std::nullopt);

  EXPECT_EQ(plain.Contents(), Bytes(40));
  EXPECT_EQ(archive.Contents(), WithZipEnd({}, "kept"));
  EXPECT_THAT(log.Messages(),
              ElementsAre("CetComment Error, EOCD Not Found", "SetComment Error, EOCD Not Found",
                          "SetComment Error, Comment Size Overflow", "SetComment Error, Stream Cann't Write",
                          "CetComment Error, Stream Cann't Read"));
}

TEST(ZipComment, IsHiddenWhereverReadsAreCut) {
  const std::string comment(300, 'c');
  const Bytes bare = WithZipEnd(ToBytes("entries"), "");
  const auto size = static_cast<int32_t>(bare.size());
  for (int32_t cut = 0; cut <= size; ++cut) {
    MemoryStream archive(WithZipEnd(ToBytes("entries"), comment));
    Bytes seen(size, 0xFF);
    // Reading goes on where the last call stopped. Whatever the cut, the length field has to read
    // as 0 and the data has to end before the comment, as if there were none.
    Patcher::ReadExactly(archive, seen, 0, cut, ToBytes(comment));
    Patcher::ReadExactly(archive, seen, cut, size - cut, ToBytes(comment));
    EXPECT_EQ(seen, bare) << cut;
    EXPECT_THROW(Patcher::ReadExactly(archive, seen, 0, 1, ToBytes(comment)), EndOfStreamError);
  }
}

TEST(ZipComment, IsCarriedOverByApply) {
  const std::string comment(300, 'c');
  const Bytes old_entries = RandomBytes(5000, 1);
  const Bytes new_entries = Edited(old_entries, 5, 2);
  const Bytes patch = PatchBetween(WithZipEnd(old_entries, ""), WithZipEnd(new_entries, ""));
  EXPECT_EQ(Applied(WithZipEnd(old_entries, comment), patch, true), WithZipEnd(new_entries, comment));

  // The comment's length lies on both sides of a chunk's border.
  const Bytes archive = WithZipEnd(RandomBytes(kMebibyte - 21, 3), comment);
  // The end record starts at 1 MiB - 21 and has its comment length in bytes 20 and 21, so one byte
  // falls at 1 MiB - 1 and the other at 1 MiB. Zero differences must reproduce the archive,
  // comment included.
  EXPECT_TRUE(Applied(archive, HandMade(kMebibyte + 1, {kMebibyte + 1, 0, 0}, Bytes(kMebibyte + 1)), true) == archive);
}

}  // namespace
}  // namespace RQFrame
