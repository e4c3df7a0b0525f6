#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/Asset.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Where downloaded assets lie. A package may carry other names as the built-in data asset "GameEnvironment".
/// The folders end in "/", are worked out once, and are made again at every read if they have gone. A folder that
/// cannot be made is logged, not thrown: the start goes on without it.
class GameEnvironment : public DataAsset {
 public:
  std::string assetRootFolder = "Assets/";
  std::string assetConfigFile = "AssetDatabase.manifest";
  std::string assemblyFolder = "AssemblyFolder/";
  std::string assemblyFile = "AssemblyFile";

  /// The first use is on the main thread.
  static std::shared_ptr<GameEnvironment> Instance();

  static std::string StoragePath();
  static std::string AssetRootPath();
  /// The downloaded resource database.
  static std::string AssetConfigPath() { return AssetRootPath() + Instance()->assetConfigFile; }
  static std::string AssemblyFolder();
  static std::string AssemblyPath() { return AssemblyFolder() + Instance()->assemblyFile; }
  /// The name of the running platform's bundle folder.
  static std::optional<std::string> PlatformFolder();

  /// The "file://" address of the downloaded file when there is one, else the path of the packaged file. `fileName`
  /// begins with "/".
  static std::string GetPathFromExternalOrInternal(const std::string& fileName);
  /// The same, with "file://" before any path in the storage folder, for the HTTP service to fetch.
  static std::string GetHttpPathFromExternalOrInternal(const std::string& fileName);
};

}  // namespace RQFrame
