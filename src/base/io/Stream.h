#pragma once

#include <cstdint>
#include <span>

#include "base/containers/Bytes.h"

namespace Engine {

enum class SeekOrigin { Begin, Current, End };

/// Bytes that are read and written at a position. Failures are `IOError`s. One thread at a time.
class Stream {
 public:
  virtual ~Stream() = default;

  virtual bool CanRead() const { return true; }
  virtual bool CanWrite() const { return true; }
  virtual bool CanSeek() const { return true; }

  /// Gives how many bytes were read: fewer than asked for only at the end.
  virtual size_t Read(std::span<uint8_t> buffer) = 0;
  virtual void Write(ByteView bytes) = 0;

  virtual int64_t Length() const = 0;
  virtual int64_t Position() const = 0;
  /// The position may lie beyond the end, where reading gives nothing and writing leaves zeros in the gap.
  virtual void SetPosition(int64_t position) = 0;

  /// Cuts the stream, or extends it with zeros. `NotSupportedError` unless a subclass can.
  virtual void SetLength(int64_t length);

  /// Reading or writing a closed stream fails. Closing twice is harmless, and destroying closes too.
  virtual void Close() {}

  /// Gives the new position.
  int64_t Seek(int64_t offset, SeekOrigin origin);

  /// The next byte, or -1 at the end.
  int ReadByte();
  void WriteByte(uint8_t byte) { Write({&byte, 1}); }

  /// Fills the buffer, or throws `EndOfStreamError`.
  void ReadExactly(std::span<uint8_t> buffer);
  Bytes ReadToEnd();

  /// Hands `consume` the next `limit` bytes, or all that are left, in blocks that it may change.
  template <class Consume>
  void ReadBlocks(Consume consume, int64_t limit = INT64_MAX) {
    Bytes block(kBlockSize);
    while (limit > 0) {
      const size_t size = Read({block.data(), static_cast<size_t>(limit < kBlockSize ? limit : kBlockSize)});
      if (size == 0) return;
      consume(std::span(block.data(), size));
      limit -= static_cast<int64_t>(size);
    }
  }

  /// Writes all that is left to `target`.
  void CopyTo(Stream& target);

 private:
  static constexpr int64_t kBlockSize = 65536;
};

}  // namespace Engine
