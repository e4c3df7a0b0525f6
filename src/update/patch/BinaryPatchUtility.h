#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/io/Stream.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Makes and applies the binary patches of incremental updates (the format is in docs/formats.md). Any thread.
class BinaryPatchUtility {
 public:
  static constexpr int64_t c_fileSignature = 3473478480300364610;
  static constexpr int32_t c_headerSize = 32;

  /// Gives a new readable, seekable stream at the start of the patch, each time it is called.
  using OpenPatchStream = std::function<std::shared_ptr<Stream>()>;

  /// Writes the new file to `output`, from the old file `input`, in at most 2 MiB of buffers whatever their sizes.
  ///
  /// With `copyZipComment`, an old file that is a ZIP archive is read as if it had no comment, and the new one gets
  /// that comment afterwards; `output` must then be readable and seekable too.
  ///
  /// A damaged patch is a `FormatError`, an `EndOfStreamError` or an `OutOfRangeError`, and leaves what was written so
  /// far. A patch does not know which old file it was made from: check the result's CRC.
  static void Apply(Stream& input, const OpenPatchStream& openPatchStream, Stream& output, bool copyZipComment);

  /// How many bytes the latest `Apply` has produced. Calls that run side by side share it: it only shows progress.
  static int32_t GetCompositeSize();

  /// Writes the patch that turns `oldData` into `newData`, each below 2 GiB. Needs 8 bytes of memory for each old byte.
  /// The time grows with the square of the length of a repetitive stretch that nearly matches.
  static void Create(ByteView oldData, ByteView newData, Stream& output);

  // The comment at the end of a ZIP archive. What goes wrong is written to the engine's log.

  /// Nothing when the stream is no archive.
  static std::optional<Bytes> GetComment(Stream& stream);
  /// Replaces the archive's comment; an absent `comment` changes nothing.
  static void SetComment(Stream& stream, const std::optional<Bytes>& comment);
  /// Gives the archive at the second path the comment of the first, and moves it to the third, which must be free.
  /// A failure goes to the log file.
  static void ResetComment(const std::string& localPackagePath, const std::string& fullPackagePathUncomment,
                           const std::string& fullPackagePath);

  // Reading.

  static Bytes ReadExactly(Stream& stream, int32_t count);
  /// Fills `buffer[offset, offset + count)` or throws `EndOfStreamError`. Given the archive's `comment`, it sees the
  /// stream end before that comment, with a comment length of 0.
  static void ReadExactly(Stream& stream, std::span<uint8_t> buffer, int32_t offset, int32_t count,
                          const std::optional<Bytes>& comment = {});

  /// The format's integers: 63 bits of magnitude, least significant byte first, then a sign bit.
  static int64_t ReadInt64(ByteView buffer, int32_t offset);
  static void WriteInt64(int64_t value, std::span<uint8_t> buffer, int32_t offset);

  // The parts of `Create`.

  /// The offsets of all suffixes of `oldData`, the empty one included, in ascending order of the suffixes.
  static std::vector<int32_t> SuffixSort(ByteView oldData);
  /// One step of the sort: refines `order[start, start + length)`, whose suffixes agree in their first `depth` bytes.
  static void Split(std::span<int32_t> order, std::span<int32_t> groups, int32_t start, int32_t length, int32_t depth);
  /// Looks among the suffixes `order[start]` to `order[end]` for the new data at `newOffset`. Gives the length of the
  /// match, and its offset in `position`.
  static int32_t Search(std::span<const int32_t> order, ByteView oldData, ByteView newData, int32_t newOffset,
                        int32_t start, int32_t end, int32_t& position);
  /// How many leading bytes of the two tails are equal.
  static int32_t MatchLength(ByteView oldData, int32_t oldOffset, ByteView newData, int32_t newOffset);
  /// The difference of the first unequal bytes of the two tails; 0 when one is the start of the other.
  static int32_t CompareBytes(ByteView left, int32_t leftOffset, ByteView right, int32_t rightOffset);
  static void Swap(int32_t& first, int32_t& second) { std::swap(first, second); }
};

}  // namespace RQFrame
