#pragma once

#include <cstdint>
#include <string_view>

#include "base/io/Stream.h"
#include "base/time/WallClock.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Writes a zip archive entry by entry, to a stream that need not seek and must outlive the writer. Names are UTF-8.
/// Beyond 4 GiB or 65,535 entries it throws `NotSupportedError`.
class ZipWriter {
 public:
  /// `level` is that of deflate, from 0 (fastest) to 9 (smallest).
  explicit ZipWriter(Stream& output, int level = 6) : output_(output), level_(level) {}

  void Add(std::string_view name, ByteView content, DateTime localTime = WallClock::Now());

  /// How many bytes have been written so far.
  int64_t Length() const { return length_; }

  /// Writes the directory, without which nobody can open the archive. The stream stays open.
  void Finish();

 private:
  void Write(ByteView bytes);

  Stream& output_;
  int level_;
  int64_t length_ = 0;
  size_t entry_count_ = 0;
  Bytes directory_;
};

}  // namespace RQFrame
