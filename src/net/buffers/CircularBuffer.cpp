/*
 * Keeps the bytes in a linked list of chunks, filled at the back and drained at the front. The
 * overloads of `Write` and `Read` check their arguments and leave the walk over chunk borders to
 * `Append` and `Consume`, which move the two indexes. A drained chunk goes to `buffer_cache_`,
 * where `AddLast` looks before it allocates.
 */
#include "net/buffers/CircularBuffer.h"

#include <algorithm>

#include "base/text/Format.h"
#include "engine/EngineLog.h"

namespace RQFrame {
namespace {

/// At most `count` bytes of `chunk`, from an index that callers are free to set.
std::span<uint8_t> PieceOf(CircularBuffer::Chunk& chunk, int32_t index, int64_t count) {
  // An index equal to the chunk size is valid and gives an empty piece.
  if (index < 0 || index > CircularBuffer::ChunkSize) throw OutOfRangeError("The index lies outside its chunk");
  return std::span(chunk).subspan(index, std::min<int64_t>(count, CircularBuffer::ChunkSize - index));
}

}  // namespace

CircularBuffer::Chunk& CircularBuffer::First() {
  if (buffer_queue_.empty()) AddLast();
  return buffer_queue_.front();
}

CircularBuffer::Chunk& CircularBuffer::Last() {
  if (buffer_queue_.empty()) AddLast();
  return buffer_queue_.back();
}

void CircularBuffer::AddLast() {
  if (buffer_queue_.empty()) LastIndex = 0;  // it spoke of a chunk that has gone
  if (buffer_cache_.empty()) buffer_cache_.emplace_back();
  // Splicing moves the list node, so no bytes are copied and references to chunks stay valid.
  buffer_queue_.splice(buffer_queue_.end(), buffer_cache_, buffer_cache_.begin());
}

// Leaves `FirstIndex` alone; whoever calls this must reset it.
void CircularBuffer::RemoveFirst() {
  if (buffer_queue_.empty()) throw InvalidOperationError("The buffer has no chunk");
  buffer_cache_.splice(buffer_cache_.end(), buffer_queue_, buffer_queue_.begin());
}

int64_t CircularBuffer::Length() const {
  const int64_t chunks = std::ssize(buffer_queue_);
  // Three chunks with `FirstIndex` 100 and `LastIndex` 50 hold 8192 * 2 + 50 - 100 = 16334 bytes.
  const int64_t length = chunks == 0 ? 0 : ChunkSize * (chunks - 1) + LastIndex - FirstIndex;
  if (length < 0) EngineLog::Error(Format("CircularBuffer count < 0: {0}, {1}, {2}", chunks, LastIndex, FirstIndex));
  return length;
}

void CircularBuffer::Append(int64_t count, std::invocable<std::span<uint8_t>> auto fill) {
  while (count > 0) {
    // A full chunk gets its successor only when more bytes come. Writing 10000 bytes to a new
    // buffer makes pieces of 8192 and 1808.
    if (LastIndex == ChunkSize) {
      AddLast();
      LastIndex = 0;
    }
    // This must precede the use of `LastIndex`, which it resets if the queue was empty.
    Chunk& last = Last();
    const std::span<uint8_t> piece = PieceOf(last, LastIndex, count);
    fill(piece);
    // Moved only after `fill` returns: if that throws, this piece does not count, but earlier ones
    // stay.
    LastIndex += static_cast<int32_t>(piece.size());
    count -= std::ssize(piece);
  }
}

// `count` must not exceed `Length()`, or stale bytes would be handed out. If `take` throws, its
// piece stays unread.
void CircularBuffer::Consume(int64_t count, std::invocable<ByteView> auto take) {
  while (count > 0) {
    const ByteView piece = PieceOf(First(), FirstIndex, count);
    take(piece);
    FirstIndex += static_cast<int32_t>(piece.size());
    count -= std::ssize(piece);
    if (FirstIndex == ChunkSize) {
      FirstIndex = 0;
      RemoveFirst();
    }
  }
}

void CircularBuffer::Write(ByteView bytes) {
  Append(std::ssize(bytes), [&](std::span<uint8_t> piece) {
    std::copy_n(bytes.data(), piece.size(), piece.data());
    bytes = bytes.subspan(piece.size());
  });
}

void CircularBuffer::Write(ByteView buffer, int32_t offset, int32_t count) {
  if (count <= 0) return;
  // Subtracting instead of adding `offset` and `count` avoids 32-bit overflow.
  if (offset < 0 || count > std::ssize(buffer) - offset) throw OutOfRangeError("offset");
  Write(buffer.subspan(offset, count));
}

void CircularBuffer::Write(Stream& stream) {
  Append(stream.Length() - stream.Position(), [&](std::span<uint8_t> piece) { stream.ReadExactly(piece); });
}

size_t CircularBuffer::Read(std::span<uint8_t> buffer) {
  // Crossed indexes make the length negative, which reads as nothing here.
  const int64_t count = std::clamp<int64_t>(Length(), 0, std::ssize(buffer));
  Consume(count,
          [next = buffer.data()](ByteView piece) mutable { next = std::copy_n(piece.data(), piece.size(), next); });
  return count;
}

int32_t CircularBuffer::Read(std::span<uint8_t> buffer, int32_t offset, int32_t count) {
  if (count > std::ssize(buffer) - offset) {
    throw OutOfRangeError(
        Format("bufferList length < coutn, buffer length: {0} {1} {2}", std::ssize(buffer), offset, count));
  }
  if (offset < 0 || count < 0) throw OutOfRangeError(offset < 0 ? "offset" : "count");
  return static_cast<int32_t>(Read(buffer.subspan(offset, count)));
}

void CircularBuffer::Read(Stream& stream, int32_t count) {
  // Checked up front, so a shortage moves no bytes at all.
  if (const int64_t length = Length(); length < count) {
    throw OutOfRangeError(Format("bufferList length < count, {0} {1}", length, count));
  }
  Consume(count, [&](ByteView piece) { stream.Write(piece); });
}

void CircularBuffer::Flush() { throw NotSupportedError("Flushing a circular buffer is not implemented"); }

}  // namespace RQFrame
