/*
 * Keeps the stream's content in one byte array, with a position that may lie past its end. The
 * size limit is checked in `Write` and `SetLength`, not when the position is set.
 */
#include "base/io/MemoryStream.h"

#include <algorithm>
#include <cstdint>

#include "base/Errors.h"

namespace Engine {
namespace {

/// A position from outside input must not turn into an allocation that ends the process.
constexpr size_t kLongest = INT32_MAX;

void RequireRoomFor(size_t length) {
  if (length > kLongest) throw IOError("Stream was too long.");
}

}  // namespace

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
  RequireOpen();
  if (position_ >= bytes_.size()) return 0;
  const size_t size = std::min(buffer.size(), bytes_.size() - position_);
  std::copy_n(bytes_.data() + position_, size, buffer.data());
  position_ += size;
  return size;
}

void MemoryStream::Write(ByteView bytes) {
  RequireOpen();
  // Checked before anything changes, so a refused write leaves bytes and position as they were.
  RequireRoomFor(position_ + bytes.size());
  // Overwriting inside the content keeps its length: with 10 bytes, writing 3 at position 2 leaves
  // 10, while at position 9 it gives 12.
  bytes_.resize(std::max(bytes_.size(), position_ + bytes.size()));
  std::copy_n(bytes.data(), bytes.size(), bytes_.data() + position_);
  position_ += bytes.size();
}

void MemoryStream::SetPosition(int64_t position) {
  if (position < 0) throw IOError("The position lies before the beginning of the stream.");
  position_ = static_cast<size_t>(position);
}

void MemoryStream::SetLength(int64_t length) {
  RequireOpen();
  if (length < 0) throw IOError("The length is negative.");
  RequireRoomFor(static_cast<size_t>(length));
  bytes_.resize(static_cast<size_t>(length));
  position_ = std::min(position_, bytes_.size());
}

Bytes MemoryStream::TakeContents() {
  // Otherwise the next write would start behind a gap.
  position_ = 0;
  return std::exchange(bytes_, {});
}

void MemoryStream::RequireOpen() const {
  if (!open_) throw IOError("The stream is closed.");
}

}  // namespace Engine
