#pragma once

#include "tools/pack/Release.h"

// What a client with micro-package mode off downloads. Both are made from the trees of whole packages.

namespace RQTool {

/// Every bundle, the database and the resource file.
FileTree FullPackage(const FileTree& package, const Release& release);

/// What turns the resources of `previous` into those of `package`: patches, added files and a list of removed ones.
FileTree IncrementalPackage(const FileTree& previous, const FileTree& package, const Release& release);

}  // namespace RQTool
