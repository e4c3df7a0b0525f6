#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/values/Value.h"
#include "tools/pack/FileTree.h"

namespace RQTool {

/// The content folder's optional "package.json": what a release says about itself besides its resources.
struct PackageSettings {
  /// By default the first version of the resource version's base: "1.0.0" for 1.0.3 and for 1.9.0.
  std::string PackageVersionName;
  /// By default the package's. A client with another is sent to the store.
  std::string AssemblyVersionName;
  std::string ChannelType = "GooglePlay";
  std::string BuildMode = "Release";
  std::vector<std::string> Languages = {"EN"};
  /// Further members of every server set of the environment file, such as "GA_HttpGateUrl".
  Engine::ValueMap Servers;
  /// Bundles that a client in micro-package mode takes from the package while they are unchanged.
  std::vector<std::string> ShippedBundles;

  // For the update notice. Title and message are texts by language code.
  std::string UpdateUrl;
  std::string FansUrl;
  Engine::ValueMap Title;
  Engine::ValueMap Message;
};

/// The names and numbers of one release.
struct Release {
  std::string Version;
  int32_t Code = 0;
  PackageSettings Settings;

  /// Checks that the versions suit each other, since a client rejects resources of another base than its package's.
  static Release Of(const std::filesystem::path& content, const std::string& version);
  /// As far as the version files of an earlier package tell.
  static Release OfPackage(const FileTree& package);

  int32_t Base() const;

  std::string VersionFile() const;
  /// Without the base version, which a client adds to a downloaded copy itself.
  std::string ResourceFile() const;
  std::string PackagedResourceFile() const;
};

}  // namespace RQTool
