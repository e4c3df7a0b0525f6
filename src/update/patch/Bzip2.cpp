#include "update/patch/Bzip2.h"

#include <bzlib.h>

#include <algorithm>
#include <new>

namespace RQFrame {
namespace {

constexpr int64_t kBufferSize = 65536;
/// In units of 100 kB. The largest makes the smallest patches, and costs a reader 3.6 MB for each stream.
constexpr int kBlockSize = 9;

/// The library takes its input as mutable text, and does not change it.
void SetInput(bz_stream& stream, ByteView bytes) {
  stream.next_in = const_cast<char*>(AsText(bytes).data());
  stream.avail_in = static_cast<unsigned>(bytes.size());
}

void SetOutput(bz_stream& stream, std::span<uint8_t> bytes) {
  stream.next_out = reinterpret_cast<char*>(bytes.data());
  stream.avail_out = static_cast<unsigned>(bytes.size());
}

int Check(int status) {
  if (status == BZ_MEM_ERROR) throw std::bad_alloc();
  if (status == BZ_DATA_ERROR || status == BZ_DATA_ERROR_MAGIC) throw FormatError("The compressed data is damaged.");
  if (status < 0) throw InvalidOperationError("bzip2 failed with status " + std::to_string(status));
  return status;
}

[[noreturn]] void ThrowEnded() { throw EndOfStreamError("The compressed data ends too early."); }

}  // namespace

struct Bzip2Reader::Decoder : bz_stream {
  Decoder() : bz_stream{} { Check(BZ2_bzDecompressInit(this, /*verbosity=*/0, /*small=*/0)); }
  ~Decoder() { BZ2_bzDecompressEnd(this); }
};

Bzip2Reader::Bzip2Reader(std::shared_ptr<Stream> source, int64_t length)
    : source_(std::move(source)),
      unread_(length),
      compressed_(std::min(length, kBufferSize)),
      decoder_(std::make_unique<Decoder>()) {}

Bzip2Reader::~Bzip2Reader() = default;

void Bzip2Reader::ReadExactly(std::span<uint8_t> target) {
  SetOutput(*decoder_, target);
  while (decoder_->avail_out > 0) {
    if (ended_) ThrowEnded();
    ended_ = Check(BZ2_bzDecompress(decoder_.get())) == BZ_STREAM_END;
    if (!ended_ && decoder_->avail_out > 0) Refill();
  }
}

void Bzip2Reader::Refill() {
  const size_t size = source_->Read(std::span(compressed_).first(std::min(unread_, std::ssize(compressed_))));
  if (size == 0) ThrowEnded();
  unread_ -= static_cast<int64_t>(size);
  SetInput(*decoder_, ByteView(compressed_).first(size));
}

struct Bzip2Writer::Encoder : bz_stream {
  Encoder() : bz_stream{} { Check(BZ2_bzCompressInit(this, kBlockSize, /*verbosity=*/0, /*workFactor=*/0)); }
  ~Encoder() { BZ2_bzCompressEnd(this); }
};

Bzip2Writer::Bzip2Writer(Stream& target)
    : target_(target), compressed_(kBufferSize), encoder_(std::make_unique<Encoder>()) {}

Bzip2Writer::~Bzip2Writer() = default;

void Bzip2Writer::Write(ByteView bytes) {
  SetInput(*encoder_, bytes);
  while (encoder_->avail_in > 0) Compress(BZ_RUN);
}

void Bzip2Writer::Finish() {
  while (Compress(BZ_FINISH) != BZ_STREAM_END) {
  }
}

int Bzip2Writer::Compress(int action) {
  SetOutput(*encoder_, compressed_);
  const int status = Check(BZ2_bzCompress(encoder_.get(), action));
  target_.Write(ByteView(compressed_).first(compressed_.size() - encoder_->avail_out));
  return status;
}

}  // namespace RQFrame
