#pragma once

#include <cstdint>
#include <string>

namespace RQFrame {

/// A size as the user is told it.
constexpr int32_t WholeMebibytes(int32_t bytes) { return bytes / (1 << 20); }

/// A resource package, as the version description offers it.
struct PackageConfig {
  /// The version code of the application package.
  int32_t BaseGameVersion = 0;
  std::string Url;
  /// Of the package's file; 0 leaves a download unchecked.
  uint32_t Crc = 0;
  int32_t Size = 0;
  std::string DownloadPath;
};

/// The package that holds every resource.
struct FullConfig : PackageConfig {
  /// The local and the remote resource version code.
  int32_t MinVersion = 0;
  int32_t MaxVersion = 0;
  /// Download it even when the resource database is not older.
  bool ForceUpdate = false;
};

/// The package that leads from one resource version code to another.
struct IncConfig : PackageConfig {
  int32_t VersionFrom = 0;
  int32_t VersionTo = 0;
};

}  // namespace RQFrame
