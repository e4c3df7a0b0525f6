/*
 * Frames each text as a length prefix followed by its raw bytes.
 */
#include "base/io/BinaryWriter.h"

#include "base/Errors.h"

namespace Engine {

BinaryWriter::BinaryWriter(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {
  if (!stream_) throw ArgumentNullError("stream");
}

void BinaryWriter::Write(std::string_view text) {
  size_t length = text.size();
  // The set top bit announces another byte: 300 goes out as 0xAC, 0x02.
  for (; length >= 0x80; length >>= 7) stream_->WriteByte(static_cast<uint8_t>(length | 0x80));
  stream_->WriteByte(static_cast<uint8_t>(length));
  stream_->Write(AsBytes(text));
}

}  // namespace Engine
