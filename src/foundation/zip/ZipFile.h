#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/io/Stream.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

struct ZipEntry {
  uint64_t Index = 0;
  /// As the archive has it, taken as UTF-8: it may be absolute or lead anywhere.
  std::string Name;
  /// Uncompressed.
  int64_t Size = 0;

  bool IsFile() const { return !Name.ends_with('/') && !Name.ends_with('\\'); }
};

/// A zip archive that is open for reading. Damage, and a missing or wrong password, are `IOError`s. One thread at a
/// time.
class ZipFile {
 public:
  explicit ZipFile(const std::string& path);
  /// The stream must outlive the archive.
  explicit ZipFile(Stream& stream);
  ~ZipFile();

  void SetPassword(const std::string& password);

  /// In the archive's order.
  std::vector<ZipEntry> Entries() const;

  /// Hands `consume` the entry's data in blocks that it may change, and then checks it against the entry's CRC.
  void Read(const ZipEntry& entry, const std::function<void(std::span<uint8_t>)>& consume) const;

  /// Closes the file or stream too.
  void Close();

 private:
  class Archive;

  Archive& Open() const;

  std::unique_ptr<Stream> own_file_;
  std::unique_ptr<Archive> archive_;
};

}  // namespace RQFrame
