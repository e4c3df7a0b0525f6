#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/bundles/BundleManifest.h"
#include "tools/pack/FileTree.h"
#include "tools/pack/PackedBundle.h"

namespace RQTool {

/// The bundles of one version as the client's files, with their manifest and their database.
struct BundleSet {
  /// Throws `FormatError` for names that the client could not tell apart.
  BundleSet(const std::vector<Engine::BundleContents>& contents, int32_t version_code);

  std::vector<PackedBundle> Bundles;
  PackedBundle Manifest;
  int32_t VersionCode;

  /// Adds what a client with micro-package mode off reads from its package.
  void AddToPackage(FileTree& package) const;
  /// The database for a client with the mode on.
  Engine::Bytes RemoteDatabase() const;
};

}  // namespace RQTool
