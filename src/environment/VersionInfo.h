#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/containers/OrderedMap.h"
#include "engine/loop/Steps.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The client's own versions, from two files of "key = value" lines: the package's "version.cfg", and the resource
/// file in effect. Every getter gives "" or 0 until `Initialize` has run. Main thread only.
class VersionInfo {
 public:
  using Pairs = OrderedMap<std::string, std::string>;

  static constexpr char VersionFileName[] = "version.cfg";
  static constexpr char ResourceFileName[] = "resource.cfg";
  /// What a pair is, with "$" at every line's end. `ParsePairs` reads it without backtracking.
  static constexpr char PATTERN[] = R"(\s*(.+?)\s*=\s*(.+?)\s*$)";

  /// The two files in the package.
  static std::string PATH();
  static std::string PATH_RES();
  /// What an update writes into the asset root; it takes the place of the packaged resource file.
  static std::string DownloadedResourcePath();
  /// An update keeps a file here for as long as the asset root holds a mix of old and new files.
  static std::string UnfinishedUpdateMarkPath();

  /// Reads both files. Downloaded resources that were made for another package version, or whose update never
  /// finished, are wiped, and the packaged resource file holds again.
  static Steps Initialize();
  /// Deletes all downloaded resources. A failure is logged.
  static void WipeAssetRoot();

  /// From "version.cfg" when `is_version`, else from the resource file. "" for an absent key.
  static std::string GetString(const std::string& key, bool is_version);
  /// 0 for a value that is no integer.
  static int32_t GetInt(const std::string& key, bool is_version);

  static std::string ChannelType() { return GetString("ChannelType", true); }
  static std::string BuildMode() { return GetString("BuildMode", true); }
  static std::string PackageVersionName() { return GetString("PackageVersionName", true); }
  static std::string AssemblyVersionName() { return GetString("AssemblyVersionName", true); }
  static std::string ResourceVersionName() { return GetString("ResourceVersionName", false); }
  static int32_t PackageVersionCode() { return ParseVersion(PackageVersionName()); }
  static int32_t AssemblyVersionCode() { return ParseVersion(AssemblyVersionName()); }
  static int32_t ResourceVersionCode() { return ParseVersion(ResourceVersionName()); }

  /// 1020304 for "1.2.3.4". A fifth part counts once, like the fourth; later parts and non-numbers count nothing.
  static int32_t ParseVersion(std::string_view version);

  /// White space, line breaks included, may stand on both sides of "=", so a key without a value takes the next line.
  /// There are no comments, and a key's last value holds.
  static Pairs ParsePairs(std::string_view text);

  /// Only the editor changes versions; on a device these do nothing.
  static void Set(const std::string& /*key*/, const std::string& /*value*/, bool /*is_version*/) {}
  static void EditInitialize() {}
};

}  // namespace RQFrame
