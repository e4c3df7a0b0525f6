#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The bytes of a file from `First` to `Last`, both included.
struct ByteRange {
  int64_t First = 0;
  int64_t Last = 0;

  int64_t Size() const { return Last - First + 1; }

  /// What a "Range" header ("bytes=5-9", "bytes=5-" or "bytes=-5") asks of a file of `file_size` bytes. Nothing when
  /// it has another form or asks for no byte of the file.
  static std::optional<ByteRange> FromRequest(std::string_view header, int64_t file_size);
};

/// The value of a "Content-Range" header: "bytes 5-9/100", or "bytes 5-9/*" when the file's size is not stated.
struct ContentRange {
  ByteRange Range;
  std::optional<int64_t> Total;

  static std::optional<ContentRange> Parse(std::string_view header);
  std::string ToString() const;
};

}  // namespace Engine
