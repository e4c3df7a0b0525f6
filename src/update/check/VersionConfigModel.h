#pragma once

#include <cstdint>
#include <string>

namespace RQFrame {

/// Where the version check asks and keeps its answers, and what it decided. Main thread only.
struct VersionConfigModel {
  /// The folder of the caches. In it lie the gateway's root configuration and the folder of version descriptions.
  static inline std::string configPath;
  static inline std::string rootConfigPath;
  static inline std::string jsonConfigPath;
  /// Of the root configuration's text as this process last saw it.
  static inline int64_t RootConfigHashCode = 0;

  /// The address that gives the root configuration, and the one below which the descriptions lie.
  static inline std::string configListUrl;
  static inline std::string configRootUrl;

  /// One of the constants of the class `UpdateType`.
  static inline int32_t UpdateType = 0;
};

}  // namespace RQFrame
