// `BinaryPatchUtility::Apply`. A patch is a download: every number in it is checked before it is used.

#include <algorithm>
#include <atomic>
#include <cstring>

#include "update/patch/BinaryPatchUtility.h"
#include "update/patch/Bzip2.h"
#include "update/patch/PatchFormat.h"

namespace RQFrame {
namespace {

constexpr int64_t kChunkSize = 1 << 20;
/// Read beyond what a triple needs while the patch goes on where it left off: spares a system call for each small
/// triple. A patch that jumps about reads no more than its triples need.
constexpr int64_t kReadAhead = 1 << 12;

std::atomic<int32_t> compositeSize;

int64_t CheckedSum(int64_t left, int64_t right) {
  int64_t sum = 0;
  if (__builtin_add_overflow(left, right, &sum)) ThrowCorruptPatch();
  return sum;
}

/// The old file, read through a window that follows the patch.
class OldFile {
 public:
  OldFile(Stream& stream, const std::optional<Bytes>& comment)
      : stream_(stream),
        comment_(comment),
        length_(stream.Length()),
        readable_length_(length_ - (comment ? std::ssize(*comment) : 0)) {}

  int64_t Length() const { return length_; }

  /// Adds the bytes at `position` to `chunk`, of the `wanted` bytes that the patch is about to need from there on. What
  /// lies beyond the end of the file counts as zero.
  void AddTo(std::span<uint8_t> chunk, int64_t position, int64_t wanted) {
    const int64_t count = std::min(std::ssize(chunk), length_ - position);
    if (count <= 0) return;
    if (position < window_start_ || position + count > window_start_ + window_size_) {
      MoveWindow(position, count, wanted);
    }
    std::transform(chunk.data(), chunk.data() + count, &window_[position - window_start_], chunk.data(), std::plus());
  }

 private:
  /// Lets the window start at `position` with at least `count` bytes, and up to `wanted`. What the window holds from
  /// `position` on stays, and after a jump only what the triple wants is read, so each byte is read once unless the
  /// patch comes back to it.
  void MoveWindow(int64_t position, int64_t count, int64_t wanted) {
    const int64_t window_end = window_start_ + window_size_;
    const bool goes_on = position >= window_start_ && position <= window_end;
    const int64_t kept = goes_on ? window_end - position : 0;
    const int64_t size = std::max(
        count, std::min({kChunkSize, goes_on ? std::max(wanted, kReadAhead) : wanted, readable_length_ - position}));
    if (kept > 0) std::memmove(window_.data(), &window_[position - window_start_], kept);
    if (std::ssize(window_) < size) window_.resize(std::min(kChunkSize, 2 * size));
    window_start_ = position;
    window_size_ = size;
    stream_.SetPosition(position + kept);
    BinaryPatchUtility::ReadExactly(stream_, window_, static_cast<int32_t>(kept), static_cast<int32_t>(size - kept),
                                    comment_);
  }

  Stream& stream_;
  const std::optional<Bytes>& comment_;
  int64_t length_;
  int64_t readable_length_;
  Bytes window_;
  int64_t window_start_ = 0;
  int64_t window_size_ = 0;
};

/// The new file, written in whole chunks however small the pieces that make it up.
class NewFile {
 public:
  NewFile(Stream& stream, int64_t size) : stream_(stream), missing_(size), chunk_(std::min(size, kChunkSize)) {}

  bool IsComplete() const { return missing_ == 0; }

  void RequireRoomFor(int64_t count) const {
    if (count < 0 || count > missing_) ThrowCorruptPatch();
  }

  /// Adds `count` bytes, which `fill` puts into one span after the other.
  void Append(int64_t count, std::invocable<std::span<uint8_t>> auto fill) {
    while (count > 0) {
      const int64_t size = std::min(count, std::ssize(chunk_) - filled_);
      fill(std::span(chunk_).subspan(filled_, size));
      filled_ += size;
      missing_ -= size;
      count -= size;
      if (filled_ == std::ssize(chunk_)) Flush();
    }
  }

  void Flush() {
    const int64_t size = std::exchange(filled_, 0);
    if (size == 0) return;
    stream_.Write(ByteView(chunk_).first(size));
    compositeSize.fetch_add(static_cast<int32_t>(size), std::memory_order_relaxed);
  }

 private:
  Stream& stream_;
  int64_t missing_;
  Bytes chunk_;
  int64_t filled_ = 0;
};

/// The header and the three blocks of a patch.
class PatchReader {
 public:
  explicit PatchReader(const BinaryPatchUtility::OpenPatchStream& open)
      : header_(ReadHeader(*Open(open))),
        control_(Block(open, 0, header_.ControlLength)),
        diff_(Block(open, header_.ControlLength, header_.DiffLength)),
        extra_(Block(open, header_.ControlLength + header_.DiffLength, INT64_MAX)) {}

  int64_t NewSize() const { return header_.NewSize; }

  void Run(OldFile& old_file, NewFile& new_file) {
    int64_t old_position = 0;
    while (!new_file.IsComplete()) {
      const PatchTriple triple = NextTriple();

      new_file.RequireRoomFor(triple.DiffCount);
      if (old_position < 0) throw OutOfRangeError("position");
      if (triple.DiffCount > 0 && old_position > old_file.Length()) throw OutOfRangeError("count");
      int64_t wanted = triple.DiffCount;
      new_file.Append(triple.DiffCount, [&](std::span<uint8_t> chunk) {
        diff_.ReadExactly(chunk);
        old_file.AddTo(chunk, old_position, wanted);
        old_position += std::ssize(chunk);
        wanted -= std::ssize(chunk);
      });

      new_file.RequireRoomFor(triple.ExtraCount);
      new_file.Append(triple.ExtraCount, [&](std::span<uint8_t> chunk) { extra_.ReadExactly(chunk); });

      old_position = CheckedSum(old_position, triple.OldSeek);
    }
  }

 private:
  static std::shared_ptr<Stream> Open(const BinaryPatchUtility::OpenPatchStream& open) {
    std::shared_ptr<Stream> stream = open ? open() : nullptr;
    if (!stream) throw ArgumentNullError("openPatchStream");
    if (!stream->CanRead()) throw ArgumentError("Patch stream must be readable. (openPatchStream)");
    if (!stream->CanSeek()) throw ArgumentError("Patch stream must be seekable. (openPatchStream)");
    return stream;
  }

  static PatchHeader ReadHeader(Stream& patch) {
    PatchHeader::Encoded bytes;
    patch.ReadExactly(bytes);
    const PatchHeader header = PatchHeader::Decode(bytes);
    if (header.Signature != BinaryPatchUtility::c_fileSignature ||
        std::min({header.ControlLength, header.DiffLength, header.NewSize}) < 0 ||
        CheckedSum(header.ControlLength, header.DiffLength) > patch.Length() - patch.Position()) {
      ThrowCorruptPatch();
    }
    return header;
  }

  static Bzip2Reader Block(const BinaryPatchUtility::OpenPatchStream& open, int64_t offset, int64_t length) {
    std::shared_ptr<Stream> stream = Open(open);
    stream->Seek(BinaryPatchUtility::c_headerSize + offset, SeekOrigin::Current);
    return {std::move(stream), length};
  }

  PatchTriple NextTriple() {
    PatchTriple::Encoded bytes;
    control_.ReadExactly(bytes);
    return PatchTriple::Decode(bytes);
  }

  PatchHeader header_;
  Bzip2Reader control_;
  Bzip2Reader diff_;
  Bzip2Reader extra_;
};

}  // namespace

void BinaryPatchUtility::Apply(Stream& input, const OpenPatchStream& openPatchStream, Stream& output,
                               bool copyZipComment) {
  compositeSize = 0;
  PatchReader patch(openPatchStream);
  const std::optional<Bytes> comment = copyZipComment ? GetComment(input) : std::nullopt;
  OldFile old_file(input, comment);
  NewFile new_file(output, patch.NewSize());
  try {
    patch.Run(old_file, new_file);
  } catch (...) {
    new_file.Flush();
    throw;
  }
  new_file.Flush();
  SetComment(output, comment);
}

int32_t BinaryPatchUtility::GetCompositeSize() { return compositeSize; }

}  // namespace RQFrame
