#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "download/fragments/DownFlagment.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The fragments of one download: it hands them out, sums their progress and keeps it in a resume record (see
/// docs/formats.md). Any thread, but a record is read before workers start, and the speed is for one thread.
class FlagmentManager {
 public:
  /// Splits a file, of less than 2 GiB; the last fragment takes what remains. A size of 0 or less gives no fragment.
  FlagmentManager(int32_t file_size, int32_t flagment_size);

  /// The download has been stopped: nothing more is handed out or written.
  std::atomic<bool> Exit = false;
  void Close() { Exit = true; }
  /// An answer has shown that the server's file has another size than the table.
  std::atomic<bool> IsOutdated = false;

  int32_t getFlagmentCount() const { return static_cast<int32_t>(flagments_.size()); }
  /// Null outside the table.
  std::shared_ptr<DownFlagment> getFlagmentAt(int32_t index) const;

  /// The first fragment that is neither complete nor held, now held by the caller; null when there is none.
  std::shared_ptr<DownFlagment> fetchNextFlagment();
  /// After every try at a fragment. Null is ignored.
  void releaseFlagment(const std::shared_ptr<DownFlagment>& flagment);
  int32_t getDownloadingFlagmentCount() const;

  int32_t getDownloadedCount() const;
  int32_t getTotalSize() const;
  bool IsComplete() const { return getDownloadedCount() >= getTotalSize(); }
  /// KiB per second, measured anew at most once a second; 0 at first.
  int32_t getNetworkSpeed();

  /// Writes the record over the file's old bytes. A failure is logged and gives false.
  bool SerializeToFile(const std::string& path, int32_t guid) const;
  /// Takes the fragments of a record. One that is for another URL, cannot be read or does not describe a whole file is
  /// logged, gives false and changes nothing.
  bool DeserializeFromFile(const std::string& path, int32_t guid);

 private:
  std::vector<std::shared_ptr<DownFlagment>> flagments_;
  mutable std::mutex mutex_;

  std::optional<double> last_count_time_;
  int32_t last_downloaded_count_ = 0;
  int32_t last_network_speed_ = 0;
};

}  // namespace RQFrame
