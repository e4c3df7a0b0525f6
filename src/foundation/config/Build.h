#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The facts of this build, and the versions of what it runs. The versions are for the main thread only.
struct Build {
  enum class BuildMode : int32_t { Gray, Dev, Test, Preview, Release };

  static inline const std::string BuildName = "Release";
  /// Whoever wants another mode sets it before start-up.
  static inline BuildMode mode = BuildMode::Release;

  /// Resources are fetched bundle by bundle as they are needed, in place of the full version update.
  static inline std::atomic<bool> MicroPackageMode = true;

  // What the version files said when they were last read. Defined beside `VersionInfo`.

  static std::string packageVersionName();
  static int32_t packageVersionCode();
  static std::string resourceVersionName();
  static int32_t resourceVersionCode();
  static std::string assemblyVersionName();
  static int32_t assemblyVersionCode();

  /// The resource version that a gateway gave; null and 0 until one has answered.
  static inline std::optional<std::string> VersionNameRemote;
  static inline uint32_t VersionCodeRemote = 0;

  /// Stores the name and gives its code, which weights the numbers before any "_" by 100 from the right and wraps:
  /// "2.0.15_7" is 20015. A null or empty name gives 0 and leaves `VersionCodeRemote` alone.
  static uint32_t SetRemoteVersion(std::optional<std::string> remoteVersion);

  /// The label of the start-up screen: "R203-2.3" for package 1000203 and the remote name "1.2.3_45", and "R Local"
  /// without a remote name.
  static std::string GetShortVersionName(int32_t packageCode = packageVersionCode());
};

}  // namespace RQFrame
