#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace RQTool {

struct PackOptions {
  std::filesystem::path Content;
  /// Its "package" and "server" are replaced.
  std::filesystem::path Out;
  /// The resource version.
  std::string Version;
  std::string Gateway;
  /// The resource server's address; the gateway's when empty.
  std::string Resources;
  /// Earlier outputs, to make an incremental package from each. `Out` itself may be one.
  std::vector<std::filesystem::path> Previous;

  /// The game's shared object; empty for none.
  std::filesystem::path Module;
  /// As PEM text. A module needs one.
  std::string PrivateKey;
  /// Loads the module into this process, so that content is checked against its classes too. Otherwise a class that
  /// is not known passes unchecked.
  bool LoadModule = false;
};

/// Where things went. Each path is a server's, from "/".
struct PackedPaths {
  /// What a client in micro-package mode asks for; bundles by name.
  std::string Database;
  std::string Manifest;
  std::map<std::string, std::string> Bundles;

  /// What a client with the mode off asks for; incremental packages by the version that they start from.
  std::string Description;
  std::string FullPackage;
  std::map<std::string, std::string> IncrementalPackages;
};

/// Makes the package and the server's files for both roads; the same input gives the same bytes. Bad content is a
/// `FormatError` that names the file and the field, and nothing is written. Main thread only.
PackedPaths Pack(const PackOptions& options);

}  // namespace RQTool
