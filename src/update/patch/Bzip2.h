#pragma once

#include <memory>
#include <span>

#include "base/io/Stream.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Decompresses one bzip2 stream that takes at most `length` bytes of `source`, from its position on.
class Bzip2Reader {
 public:
  Bzip2Reader(std::shared_ptr<Stream> source, int64_t length);
  ~Bzip2Reader();

  /// `EndOfStreamError` when the stream has fewer bytes or is cut short; `FormatError` when it is damaged.
  void ReadExactly(std::span<uint8_t> target);

 private:
  struct Decoder;

  void Refill();

  std::shared_ptr<Stream> source_;
  int64_t unread_;
  Bytes compressed_;
  std::unique_ptr<Decoder> decoder_;
  bool ended_ = false;
};

/// Compresses what it is given into one bzip2 stream, which is whole after `Finish`. `target` stays open.
class Bzip2Writer {
 public:
  explicit Bzip2Writer(Stream& target);
  ~Bzip2Writer();

  void Write(ByteView bytes);
  void Finish();

 private:
  struct Encoder;

  /// Writes out one buffer's worth, and gives the library's status.
  int Compress(int action);

  Stream& target_;
  Bytes compressed_;
  std::unique_ptr<Encoder> encoder_;
};

}  // namespace RQFrame
