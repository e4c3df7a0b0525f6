/*
 * Compresses each entry whole in memory, then writes its header and data straight to the output. A
 * matching directory record gathers in `directory_` until `Finish` appends them all with the end
 * record. `length_` counts the bytes written and so serves as the offset of whatever comes next,
 * which is why records that mention it are built before the write that moves it.
 */
#include "foundation/zip/ZipWriter.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>

#include "base/ScopeExit.h"
#include "base/crypto/Crc32.h"
#include "foundation/text/ByteHelper.h"

namespace RQFrame {
namespace {

constexpr uint32_t kEntrySignature = 0x04034B50;
constexpr uint32_t kDirectorySignature = 0x02014B50;
constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint16_t kVersion = 20;
/// Unzip tools take the names in an archive made on DOS for its code page, whatever the flags say.
constexpr uint16_t kMadeOnUnix = 3 << 8 | kVersion;
// The upper half holds the Unix mode, here a regular file with rw-r--r--.
constexpr uint32_t kPlainFileAttributes = 0100644u << 16;
constexpr uint16_t kUtf8NameFlag = 1 << 11;
constexpr uint16_t kDeflated = 8;
constexpr uint16_t kZero = 0;

template <class Field>
Field Fitted(size_t number) {
  if (number > std::numeric_limits<Field>::max()) throw NotSupportedError("The zip archive would be too large.");
  return static_cast<Field>(number);
}

void AppendField(Bytes& record, ByteView bytes) { record.insert(record.end(), bytes.begin(), bytes.end()); }

// The number's type sets the width of the field, so changing the type of a constant shifts all
// that follows it in a record.
void AppendField(Bytes& record, std::integral auto number) {
  uint8_t bytes[sizeof number];
  ByteHelper::WriteTo(bytes, 0, number);
  AppendField(record, bytes);
}

Bytes Record(const auto&... fields) {
  Bytes record;
  (AppendField(record, fields), ...);
  return record;
}

// Packs the date into the upper 16 bits and the time into the lower. The year has 7 bits, hence
// the clamp, and seconds are halved: 2024-03-05 07:08:09 gives 0x58653904, which reads back as
// 07:08:08.
uint32_t DosTime(DateTime time) {
  time = std::clamp(time, DateTime(1980, 1, 1), DateTime(2107, 12, 31));
  return static_cast<uint32_t>(time.Year() - 1980) << 25 | time.Month() << 21 | time.Day() << 16 | time.Hour() << 11 |
         time.Minute() << 5 | time.Second() / 2;
}

Bytes Deflate(ByteView content, int level) {
  z_stream stream{};
  // Negative window bits give raw deflate data without zlib's header and checksum, as zip
  // requires.
  if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw ArgumentError("The deflate level must be 0 to 9.");
  }
  const ScopeExit end([&stream] { deflateEnd(&stream); });
  stream.next_in = content.data();
  stream.avail_in = Fitted<uint32_t>(content.size());
  // At level 0, zlib's bound for a few bytes of content leaves no room for the header of their block.
  constexpr size_t kBlockHeaderSize = 5;
  // With room for the worst case, a single `deflate` call can finish the stream.
  Bytes deflated(deflateBound(&stream, stream.avail_in) + kBlockHeaderSize);
  stream.next_out = deflated.data();
  stream.avail_out = Fitted<uint32_t>(deflated.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw IOError("Could not compress a zip entry.");
  deflated.resize(stream.total_out);
  return deflated;
}

}  // namespace

void ZipWriter::Add(std::string_view name, ByteView content, DateTime localTime) {
  const Bytes deflated = Deflate(content, level_);
  // Both headers share these 26 bytes. Sizes are checked while the records are built, so an entry
  // that is too large throws before anything is kept or written.
  const Bytes facts =
      Record(kVersion, kUtf8NameFlag, kDeflated, DosTime(localTime), Crc32(content), Fitted<uint32_t>(deflated.size()),
             Fitted<uint32_t>(content.size()), Fitted<uint16_t>(name.size()), /*extra length*/ kZero);
  // `length_` is still the offset of this entry's header. If the first entry has a 5-byte name and
  // 20 deflated bytes, the second starts at 30 + 5 + 20 = 55.
  AppendField(directory_, Record(kDirectorySignature, kMadeOnUnix, facts, /*comment length*/ kZero, /*disk*/ kZero,
                                 /*text flag*/ kZero, kPlainFileAttributes, Fitted<uint32_t>(length_), AsBytes(name)));
  ++entry_count_;
  Write(Record(kEntrySignature, facts, AsBytes(name)));
  Write(deflated);
}

// Call it once, after the last `Add`. Too many entries are noticed only here.
void ZipWriter::Finish() {
  const auto count = Fitted<uint16_t>(entry_count_);
  Write(Record(directory_, kEndSignature, /*disk*/ kZero, /*directory's disk*/ kZero, count, count,
               Fitted<uint32_t>(directory_.size()), Fitted<uint32_t>(length_), /*comment length*/ kZero));
}

void ZipWriter::Write(ByteView bytes) {
  output_.Write(bytes);
  length_ += std::ssize(bytes);
}

}  // namespace RQFrame
