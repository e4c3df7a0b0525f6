#pragma once

#include <array>
#include <list>

#include "base/io/Stream.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A first-in first-out stream of bytes over a queue of chunks. Emptied chunks are used again and never freed, so a
/// steady stream allocates only up to its largest backlog. One thread at a time.
class CircularBuffer : public Stream {
 public:
  static constexpr int32_t ChunkSize = 8192;
  using Chunk = std::array<uint8_t, ChunkSize>;

  /// The data runs from `FirstIndex` in the first chunk to `LastIndex` in the last. A caller that reads or writes the
  /// chunks directly moves these itself.
  int32_t FirstIndex = 0;
  int32_t LastIndex = 0;

  CircularBuffer() { AddLast(); }

  /// These append a chunk when there is none.
  Chunk& First();
  Chunk& Last();

  void AddLast();
  void RemoveFirst();

  /// Negative, with an error in the engine's log, when the indexes were left crossed.
  int64_t Length() const override;

  void Write(ByteView bytes) override;
  void Write(ByteView buffer, int32_t offset, int32_t count);
  /// Appends the rest of `stream`.
  void Write(Stream& stream);

  /// Takes as many bytes as there are and as fit, and gives their count.
  size_t Read(std::span<uint8_t> buffer) override;
  int32_t Read(std::span<uint8_t> buffer, int32_t offset, int32_t count);
  /// Moves exactly `count` bytes into `stream`.
  void Read(Stream& stream, int32_t count);

  bool CanSeek() const override { return false; }
  /// Only stored: reading and writing neither use nor change it.
  int64_t Position() const override { return position_; }
  void SetPosition(int64_t position) override { position_ = position; }
  /// Throws `NotSupportedError`, as `Seek` and `SetLength` do.
  void Flush();

 private:
  /// Hands `fill` one free span after the other, until they add up to `count` bytes.
  void Append(int64_t count, std::invocable<std::span<uint8_t>> auto fill);
  /// Hands `take` the first `count` bytes, span by span, and drops them.
  void Consume(int64_t count, std::invocable<ByteView> auto take);

  std::list<Chunk> buffer_queue_;
  std::list<Chunk> buffer_cache_;
  int64_t position_ = 0;
};

}  // namespace RQFrame
