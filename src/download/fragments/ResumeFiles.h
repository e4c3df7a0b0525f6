#pragma once

#include <memory>
#include <optional>
#include <string>

#include "download/fragments/FlagmentManager.h"

namespace RQFrame {

/// The two files beside a destination that let its download go on after a failure, or in another run. Both downloaders
/// keep the same ones, so either can finish what the other began.
struct ResumeFiles {
  static constexpr char tempFile_dotName[] = ".ctmp";
  static constexpr char cfg_dotName[] = ".ccfg";

  /// The file under construction, at its full length from the start.
  std::string TempPath;
  std::string RecordPath;
  /// Ties the record to its URL.
  int32_t UrlHash = 0;

  /// With `is_in_place` the destination itself is the file under construction.
  static ResumeFiles For(const std::string& url, const std::string& destination, bool is_in_place = false);

  /// The table that the record holds; null unless it fits the temporary file, and `total_size` when that is known.
  std::shared_ptr<FlagmentManager> Resume(std::optional<int32_t> total_size) const;
  /// Forgets any earlier download, makes the temporary file and gives a new table. Throws `IOError`.
  std::shared_ptr<FlagmentManager> StartFresh(int32_t total_size, int32_t flagment_size) const;

  void Save(const FlagmentManager& table) const { table.SerializeToFile(RecordPath, UrlHash); }
};

}  // namespace RQFrame
