#pragma once

#include <atomic>
#include <cstdint>

namespace RQFrame {

/// One byte range of a file that is being downloaded, and how much of it has been written.
class DownFlagment {
 public:
  DownFlagment(int32_t index, int32_t size, int32_t start_range, int32_t end_range, int32_t downloaded_count)
      : mFlagmentIndex(index),
        mFlagmentSizeTotal(size),
        mStartRange(start_range),
        mEndRange(end_range),
        mDownloadedCount(downloaded_count) {}

  int32_t mFlagmentIndex;
  int32_t mFlagmentSizeTotal;
  int32_t mStartRange;
  /// The offset of the last byte, not of the one behind it.
  int32_t mEndRange;
  /// How many bytes, from the first on, are in the temporary file.
  std::atomic<int32_t> mDownloadedCount;
  /// A worker holds the fragment. Guarded by the lock of its table.
  bool Downloading = false;

  int32_t getFlagmentSize() const { return mFlagmentSizeTotal; }

  // Any thread.

  int32_t getDownloadCount() const { return mDownloadedCount; }
  /// Call it only once the bytes are in the file, so that a resume record never runs ahead of them.
  void addDownloadCount(int32_t count) { mDownloadedCount += count; }

  int32_t NextOffset() const { return mStartRange + getDownloadCount(); }
  int32_t Remaining() const { return mFlagmentSizeTotal - getDownloadCount(); }
};

}  // namespace RQFrame
