#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/zip/ZipWriter.h"

namespace RQFrame {

/// Packs folders, above all the log's, into zip archives. Files go in as they are on disk, but for ".meta" files.
/// `maxSize` is a soft limit in bytes, tested before each entry of a listed folder; 0 or less means none.
/// Failures reach the caller.
struct ZipHelper {
  /// Packs the day folders of `Diagnostic::SearchNewestDateLogFile`, if there are any. It closes the current log file,
  /// and other threads' lines wait until it is done.
  static void ZipLogFolder(const std::string& zipFileName, int iDayCount, int64_t maxSize,
                           std::string_view startDate = {});

  /// An entry's name is its file's path without as many leading characters as `baseFilePath` has.
  static void CreateZip(const std::vector<std::string>& sourceFilePathList, std::string_view baseFilePath,
                        const std::string& destinationZipFilePath, int64_t maxSize);
  static void CreateZip(const std::string& sourceFilePath, std::string_view baseFilePath,
                        const std::string& destinationZipFilePath);

  /// Adds one folder tree, from the last name to the first: for logs, that is newest first.
  static void CreateZipFiles(const std::string& sourceFilePath, ZipWriter& zipStream, std::string_view baseSrcFilePath,
                             int64_t maxSize);
};

}  // namespace RQFrame
