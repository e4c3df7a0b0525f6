#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/bundles/BundleFormat.h"

namespace Engine {

/// A content folder, compiled and checked.
struct CompiledContent {
  BundleContents BuiltIn;
  /// In order of name.
  std::vector<BundleContents> Bundles;
};

/// The sources of a game's resources. All below "builtin/" are the built-in resources. Below "bundles/", each folder
/// that holds files is a bundle, named by its path. Main thread only.
///
/// Bad content is a `FormatError` that names the file, the node and the member.
class ContentFolder {
 public:
  explicit ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}

  /// Sorted, and without the built-in resources.
  std::vector<std::string> BundleNames() const;

  /// The files of one bundle, or those of `ContentReference::kBuiltIn`. Empty for a bundle that is not there.
  BundleContents ReadBundle(const std::string& name) const;

  /// Reads every bundle and loads every asset and scene once. The same files give the same result on any machine.
  CompiledContent Compile(Strictness faults = Strictness::Strict) const;

 private:
  std::filesystem::path root_;
};

}  // namespace Engine
