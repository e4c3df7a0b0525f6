#pragma once

#include <memory>
#include <string>

#include "base/objects/Object.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// A folder for downloaded images, and how many of them are kept.
class DownloadCacheInfo : public Object {
 public:
  DownloadCacheInfo(int max_files, int max_in_memory, std::string path)
      : cachePath(std::move(path)), Max_CacheFile(max_files), Max_CacheMemory(max_in_memory) {}

  /// Below the application's storage path.
  std::string cachePath;
  int Max_CacheFile;
  int Max_CacheMemory;

  // The presets. Their folders are stored settings, which are read when the first of them is asked for.

  /// The framework's default.
  static const std::shared_ptr<DownloadCacheInfo>& Temp_Cache();
  static const std::shared_ptr<DownloadCacheInfo>& Stranger_Cache();
  static const std::shared_ptr<DownloadCacheInfo>& Friend_Cache();
  static const std::shared_ptr<DownloadCacheInfo>& Activity_Cache();
};

}  // namespace RQFrame
