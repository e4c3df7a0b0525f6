#pragma once

#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A file or folder, and when it was made.
struct FileSystemInfo {
  /// Asks the file system. Throws `IOError`.
  static FileSystemInfo Of(const std::string& path);

  std::string FullName;
  DateTime CreationTime;
};

/// Orders files and folders by creation time, giving -1, 0 or 1.
struct DateCompareFileInfo {
  /// Newest first.
  static int Compare(const FileSystemInfo& a, const FileSystemInfo& b) { return CompareAscend(b, a); }
  /// Oldest first.
  static int CompareAscend(const FileSystemInfo& a, const FileSystemInfo& b) {
    return (a.CreationTime > b.CreationTime) - (a.CreationTime < b.CreationTime);
  }
};

/// The entries at those paths, with absolute names, newest first. Logs are named by day and time, so among entries
/// that the file system's coarse clock cannot tell apart, the later name counts as newer.
std::vector<FileSystemInfo> NewestFirst(const std::vector<std::string>& paths);

}  // namespace RQFrame
