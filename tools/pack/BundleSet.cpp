#include "tools/pack/BundleSet.h"

#include <algorithm>

#include "assets/database/DatabaseReader.h"
#include "base/crypto/Crc32.h"
#include "base/text/Format.h"
#include "tools/pack/Layout.h"

namespace RQTool {
namespace {

const std::string kManifestEntry = Layout::kPlatform + "_v1";

/// The blur effect loads its shader by name and within the call, so no reference need show that it depends on it.
void AddHiddenDependencies(BundleManifest::Graph& graph) {
  const std::string blur = "prefab/common/blur_bg.quab";
  const std::string shaders = "shaders.quab";
  if (graph.contains(blur) && graph.contains(shaders) && std::ranges::count(graph[blur], shaders) == 0) {
    graph[blur].push_back(shaders);
  }
}

BundleContents ManifestOf(const std::vector<BundleContents>& contents) {
  BundleManifest::Graph graph;
  for (const BundleContents& bundle : contents) graph[bundle.Name] = bundle.Dependencies();
  AddHiddenDependencies(graph);
  return BundleContents::Of(Layout::kPlatform, {BundleManifest::ToFile("ResBundleManifest", graph)});
}

/// Bundles must differ from each other, and from the manifest, in name and in file name.
void CheckNamesAreFree(const std::vector<PackedBundle>& bundles, const PackedBundle& manifest) {
  std::map<std::string, std::string> taken = {{manifest.HashedName(), "the manifest"}};
  for (const PackedBundle& bundle : bundles) {
    if (bundle.Name == kManifestEntry) throw FormatError(bundle.Name + ": the manifest has this name");
    if (const auto [other, is_new] = taken.emplace(bundle.HashedName(), bundle.Name); !is_new) {
      throw FormatError(bundle.Name + ": its hashed file name is that of " + other->second);
    }
  }
}

Bytes DatabaseOf(const BundleSet& set, const std::string& manifest_entries) {
  std::string entries;
  for (const PackedBundle& bundle : set.Bundles) entries += bundle.DatabaseEntry(bundle.Name);
  entries += manifest_entries;
  return Scrambled(Concat("ResourceVersion=", set.VersionCode, "\n", RQFrame::DatabaseReader::kChecksumKey,
                          Crc32(AsBytes(entries)), "\n", entries));
}

}  // namespace

BundleSet::BundleSet(const std::vector<BundleContents>& contents, int32_t version_code)
    : Bundles(contents.begin(), contents.end()), Manifest(ManifestOf(contents)), VersionCode(version_code) {
  CheckNamesAreFree(Bundles, Manifest);
}

// The client finds the manifest's file by one entry and its CRC by the other.
void BundleSet::AddToPackage(FileTree& package) const {
  for (const PackedBundle& bundle : Bundles) package[Layout::kBundles + bundle.HashedName()] = bundle.File;
  package[Layout::kBundles + Manifest.HashedName()] = Manifest.File;
  package[Layout::kDatabase] =
      DatabaseOf(*this, Manifest.DatabaseEntry(Manifest.Name) + Manifest.DatabaseEntry(kManifestEntry));
}

// It is the lack of an entry that sends the client to the version's folder for the manifest.
Bytes BundleSet::RemoteDatabase() const { return DatabaseOf(*this, ""); }

}  // namespace RQTool
