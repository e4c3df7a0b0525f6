#pragma once

#include "foundation/Vocabulary.h"

namespace RQFrame {

enum class PackageKind { Full, Incremental };

/// The two ends of a resource package's way into the asset root. Between them the root holds files of two versions and
/// is marked, so that the start after a crash wipes it and runs on the application's package. Both throw `IOError`.
/// Main thread only.
struct AssetRootChange {
  /// Before the unpacking: marks the root, and clears away what the package replaces.
  static void Begin(PackageKind kind);
  /// After the unpacking and the patching: deletes what the package lists, puts its assembly, database and resource
  /// file in their places, and takes the mark away.
  static void Commit(PackageKind kind);
};

}  // namespace RQFrame
