/*
 * Builds seeking, exact reads and copying on the virtual `Read`, `Write` and position methods, and
 * so relies on `Read` coming up short only at the end.
 */
#include "base/io/Stream.h"

#include <algorithm>

#include "base/Errors.h"

namespace Engine {

void Stream::SetLength(int64_t) { throw NotSupportedError("The stream's length cannot be set."); }

int64_t Stream::Seek(int64_t offset, SeekOrigin origin) {
  if (!CanSeek()) throw NotSupportedError("The stream cannot seek.");
  const int64_t from = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? Position() : Length();
  int64_t position = 0;
  // An overflowing sum is refused here; a negative one is left to `SetPosition`.
  if (__builtin_add_overflow(from, offset, &position)) throw IOError("The position is out of range.");
  SetPosition(position);
  return position;
}

int Stream::ReadByte() {
  uint8_t byte = 0;
  return Read({&byte, 1}) == 1 ? byte : -1;
}

void Stream::ReadExactly(std::span<uint8_t> buffer) {
  if (Read(buffer) != buffer.size()) throw EndOfStreamError("Unable to read beyond the end of the stream.");
}

Bytes Stream::ReadToEnd() {
  // The length is only a guess: a file may be growing, and those of /proc claim to be empty.
  Bytes bytes(std::max<int64_t>(Length() - Position(), 0));
  bytes.resize(Read(bytes));
  // One more byte tests the guess, so that a right one needs no block buffer; otherwise
  // `ReadBlocks` fetches the rest.
  if (const int next = ReadByte(); next >= 0) {
    bytes.push_back(static_cast<uint8_t>(next));
    ReadBlocks([&bytes](ByteView block) { bytes.insert(bytes.end(), block.begin(), block.end()); });
  }
  return bytes;
}

void Stream::CopyTo(Stream& target) {
  ReadBlocks([&target](ByteView block) { target.Write(block); });
}

}  // namespace Engine
