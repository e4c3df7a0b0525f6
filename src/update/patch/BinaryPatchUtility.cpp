// What making and applying patches share: the format's integers, exact reads, and the comment of a ZIP archive.

#include "update/patch/BinaryPatchUtility.h"

#include <algorithm>
#include <limits>

#include "base/io/FileStream.h"
#include "base/io/Files.h"
#include "engine/EngineLog.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

constexpr uint64_t kSignBit = uint64_t{1} << 63;

// The record that ends an archive: a signature, fixed fields of which the last is the comment's length, the comment.
constexpr std::string_view kEndRecordSignature = "PK\x05\x06";
constexpr int64_t kEndRecordSize = 22;
constexpr int64_t kCommentLengthSize = 2;
constexpr int64_t kLongestComment = 65535;

template <class Byte>
std::span<Byte> IntegerAt(std::span<Byte> buffer, int32_t offset) {
  if (offset < 0 || std::ssize(buffer) - offset < 8) throw OutOfRangeError("offset");
  return buffer.subspan(offset, 8);
}

/// The signature may also occur inside the comment; the true record is the one whose comment ends with the file.
std::optional<Bytes> FindComment(Stream& stream) {
  const int64_t length = stream.Length();
  Bytes tail(std::min(length, kEndRecordSize + kLongestComment));
  stream.SetPosition(length - std::ssize(tail));
  tail.resize(stream.Read(tail));

  for (int64_t start = std::ssize(tail) - kEndRecordSize; start >= 0; --start) {
    const ByteView record = ByteView(tail).subspan(start);
    if (!AsText(record).starts_with(kEndRecordSignature)) continue;
    const ByteView comment = record.subspan(kEndRecordSize);
    const int stated_length = record[kEndRecordSize - 2] | record[kEndRecordSize - 1] << 8;
    if (stated_length == std::ssize(comment)) return Bytes(comment.begin(), comment.end());
  }
  return std::nullopt;
}

void ReadWithoutComment(Stream& stream, std::span<uint8_t> target, int64_t comment_length) {
  const int64_t start = stream.Position();
  const int64_t end = stream.Length() - comment_length;
  const int64_t stop = start + std::ssize(target);
  if (stop > end) throw EndOfStreamError("Unable to read beyond the end of the archive.");

  stream.ReadExactly(target);
  for (int64_t position = std::max(start, end - kCommentLengthSize); position < stop; ++position) {
    target[position - start] = 0;
  }
}

}  // namespace

int64_t BinaryPatchUtility::ReadInt64(ByteView buffer, int32_t offset) {
  uint64_t bits = 0;
  for (int shift = 0; const uint64_t byte : IntegerAt(buffer, offset)) bits |= byte << std::exchange(shift, shift + 8);
  const auto magnitude = static_cast<int64_t>(bits & ~kSignBit);
  return bits & kSignBit ? -magnitude : magnitude;
}

void BinaryPatchUtility::WriteInt64(int64_t value, std::span<uint8_t> buffer, int32_t offset) {
  if (value == std::numeric_limits<int64_t>::min()) throw OutOfRangeError("value");  // its magnitude needs 64 bits
  uint64_t bits = value < 0 ? static_cast<uint64_t>(-value) | kSignBit : static_cast<uint64_t>(value);
  for (uint8_t& byte : IntegerAt(buffer, offset)) byte = static_cast<uint8_t>(std::exchange(bits, bits >> 8));
}

Bytes BinaryPatchUtility::ReadExactly(Stream& stream, int32_t count) {
  if (count < 0) throw OutOfRangeError("count");
  Bytes bytes(count);
  ReadExactly(stream, bytes, 0, count);
  return bytes;
}

void BinaryPatchUtility::ReadExactly(Stream& stream, std::span<uint8_t> buffer, int32_t offset, int32_t count,
                                     const std::optional<Bytes>& comment) {
  if (offset < 0 || offset > std::ssize(buffer)) throw OutOfRangeError("offset");
  if (count < 0 || count > std::ssize(buffer) - offset) throw OutOfRangeError("count");
  if (count == 0) return;

  const auto target = buffer.subspan(offset, count);
  comment ? ReadWithoutComment(stream, target, std::ssize(*comment)) : stream.ReadExactly(target);
}

std::optional<Bytes> BinaryPatchUtility::GetComment(Stream& stream) {
  if (!stream.CanRead()) {
    EngineLog::Error("CetComment Error, Stream Cann't Read");
    return std::nullopt;
  }
  std::optional<Bytes> comment = FindComment(stream);
  if (!comment) EngineLog::Error("CetComment Error, EOCD Not Found");
  return comment;
}

void BinaryPatchUtility::SetComment(Stream& stream, const std::optional<Bytes>& comment) {
  if (!comment) return;
  if (!stream.CanWrite()) return EngineLog::Error("SetComment Error, Stream Cann't Write");
  if (std::ssize(*comment) > kLongestComment) return EngineLog::Error("SetComment Error, Comment Size Overflow");
  const std::optional<Bytes> present = stream.CanRead() ? FindComment(stream) : std::nullopt;
  if (!present) return EngineLog::Error("SetComment Error, EOCD Not Found");

  stream.SetPosition(stream.Length() - std::ssize(*present) - kCommentLengthSize);
  stream.WriteByte(static_cast<uint8_t>(comment->size()));
  stream.WriteByte(static_cast<uint8_t>(comment->size() >> 8));
  stream.Write(*comment);
  stream.SetLength(stream.Position());
}

void BinaryPatchUtility::ResetComment(const std::string& localPackagePath, const std::string& fullPackagePathUncomment,
                                      const std::string& fullPackagePath) {
  Log::Try([&] {
    FileStream source(localPackagePath);
    FileStream target(fullPackagePathUncomment, FileMode::Open);
    SetComment(target, GetComment(source));
    target.Close();
    Log::InfoToFile("ResetComment Move");
    MoveFile(fullPackagePathUncomment, fullPackagePath);
  });
}

}  // namespace RQFrame
