#pragma once

#include <string>
#include <string_view>

#include "assets/database/RQResbundleDesc.h"
#include "base/containers/Bytes.h"

namespace RQFrame {

/// Reads the text of an "AssetDatabase.manifest": two header lines, then for each bundle "name|crc|hash" and
/// "asset,size|asset,size".
class DatabaseReader {
 public:
  /// The database passes over empty lines between entries; for a bundle set they are bad bundle lines.
  enum class Dialect { Database, BundleSet };

  /// Begins a second line that states the CRC-32 of all the text behind that line. Any other second line is ignored.
  static constexpr std::string_view kChecksumKey = "EntriesCRC=";

  /// The text of a copy as the package and the servers keep it.
  static std::string Unscramble(Bytes file);
  /// Whether such a copy reads without a fault from its first line to its last, and has the CRC that it states, if any.
  static bool IsSound(Bytes file);

  /// Reads the header. Throws when it gives no version. `text` must outlive the reader.
  explicit DatabaseReader(std::string_view text);

  int32_t Version() const { return version_; }

  /// Replaces the content of `entries`. A bundle line without a CRC is logged and ends the reading with false; a name
  /// that comes twice ends it with an `ArgumentError`. Either way the entries before it stay.
  bool ReadEntries(BundleDescs& entries, Dialect dialect);

 private:
  std::string_view TakeLine();
  bool MatchesChecksum() const;

  std::string_view rest_;
  std::string_view second_line_;
  int32_t version_;
};

}  // namespace RQFrame
