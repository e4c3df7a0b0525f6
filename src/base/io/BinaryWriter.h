#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "base/io/Stream.h"

namespace Engine {

/// Writes numbers and texts to a stream, for a `BinaryReader`.
class BinaryWriter {
 public:
  explicit BinaryWriter(std::shared_ptr<Stream> stream);

  /// As many bytes as the number is wide, the least significant first.
  template <std::integral Integer>
  void Write(Integer number) {
    uint8_t bytes[sizeof number];
    for (size_t i = 0; i < sizeof number; ++i) bytes[i] = static_cast<uint8_t>(number >> (8 * i));
    stream_->Write(bytes);
  }

  /// The number of bytes, seven bits at a time, and then the bytes.
  void Write(std::string_view text);

  void Close() { stream_->Close(); }

 private:
  std::shared_ptr<Stream> stream_;
};

}  // namespace Engine
