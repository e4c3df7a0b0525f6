/*
 * Reads texts that are stored as a length of variable size followed by that many bytes.
 */
#include "base/io/BinaryReader.h"

#include "base/Errors.h"

namespace Engine {

BinaryReader::BinaryReader(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {
  if (!stream_) throw ArgumentNullError("stream");
}

std::string BinaryReader::ReadString() {
  const int64_t length = ReadLength();
  // Checked before the buffer is made, so a false length cannot claim a huge one.
  if (length > stream_->Length() - stream_->Position()) throw EndOfStreamError("The stream ends inside a text.");
  Bytes bytes(length);
  stream_->ReadExactly(bytes);
  return std::string(AsText(bytes));
}

int64_t BinaryReader::ReadLength() {
  int64_t length = 0;
  // Seven bits a byte, lowest first, in at most five bytes: 0xAC 0x02 gives 44 + (2 << 7) = 300.
  for (int shift = 0; shift < 32; shift += 7) {
    const auto byte = Read<uint8_t>();
    length |= int64_t{byte & 0x7F} << shift;
    if (byte < 0x80) return length;
  }
  throw FormatError("A text's length has too many bytes.");
}

}  // namespace Engine
