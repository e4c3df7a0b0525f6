#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "base/io/Stream.h"

namespace Engine {

/// Reads what a `BinaryWriter` wrote. Running out of bytes is an `EndOfStreamError`.
class BinaryReader {
 public:
  explicit BinaryReader(std::shared_ptr<Stream> stream);

  template <std::integral Integer>
  Integer Read() {
    uint8_t bytes[sizeof(Integer)];
    stream_->ReadExactly(bytes);
    uint64_t bits = 0;
    for (size_t i = 0; i < sizeof bytes; ++i) bits |= uint64_t{bytes[i]} << (8 * i);
    return static_cast<Integer>(bits);
  }

  std::string ReadString();

  void Close() { stream_->Close(); }

 private:
  int64_t ReadLength();

  std::shared_ptr<Stream> stream_;
};

}  // namespace Engine
