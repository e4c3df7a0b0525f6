#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentFile.h"

namespace Engine {

struct BundleEntry {
  ContentFile File;
  std::vector<AssetListing> Assets;
};

/// All that a bundle's file holds; docs/formats.md has the layout.
struct BundleContents {
  std::string Name;
  std::vector<BundleEntry> Entries;

  /// Lists the assets of each file, and puts the files in order of path. Throws `FormatError`. Main thread only.
  static BundleContents Of(std::string name, std::vector<ContentFile> files);

  /// The other bundles that its files refer into, sorted. Main thread only.
  std::vector<std::string> Dependencies() const;

  /// The same contents give the same bytes. Any thread.
  Bytes Write() const;
  /// Throws `FormatError` for anything that `Write` did not make. Any thread.
  static BundleContents Parse(ByteView bytes);
};

}  // namespace Engine
