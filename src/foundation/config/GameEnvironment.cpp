/*
 * Works out where downloaded files lie, and picks between a downloaded file and the packaged one.
 * The paths build on each other: the storage path comes from the configuration, the asset root
 * adds a folder name from the settings instance, and the assembly folder adds another to that.
 * Each text is kept from its first use, so a configuration that is replaced later does not move
 * it.
 */
#include "foundation/config/GameEnvironment.h"

#include "base/io/Files.h"
#include "base/reflection/Register.h"
#include "engine/bundles/BuiltInResources.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/config/RQPlatform.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

constexpr const char* kFileScheme = "file://";

/// A folder that the disk refuses now is asked for again at the next read; until then, what is written into it fails
/// on its own, and its callers go on without it.
std::string Existing(std::string folder) {
  Log::Try([&] { CreateFolder(folder); });
  return folder;
}

}  // namespace

RQ_CLASS(GameEnvironment, DataAsset)
    .Field("assetRootFolder", &GameEnvironment::assetRootFolder)
    .Field("assetConfigFile", &GameEnvironment::assetConfigFile)
    .Field("assemblyFolder", &GameEnvironment::assemblyFolder)
    .Field("assemblyFile", &GameEnvironment::assemblyFile);

std::shared_ptr<GameEnvironment> GameEnvironment::Instance() {
  // A static local is initialised once, even when threads race for it. Without a packaged asset
  // the names written in the class stand.
  static const auto instance = [] {
    const auto packaged = BuiltInResources::Load<GameEnvironment>("GameEnvironment");
    return packaged ? packaged : New<GameEnvironment>();
  }();
  return instance;
}

std::string GameEnvironment::StoragePath() {
  static const std::string path = RQFrameConfig::Instance()->AppStoragePath();
  return path;
}

std::string GameEnvironment::AssetRootPath() {
  static const std::string path = StoragePath() + Instance()->assetRootFolder;
  return Existing(path);
}

std::string GameEnvironment::AssemblyFolder() {
  static const std::string path = AssetRootPath() + Instance()->assemblyFolder;
  return Existing(path);
}

std::optional<std::string> GameEnvironment::PlatformFolder() {
  return RQPlatform::BundleFolderOf(Application::Platform());
}

std::string GameEnvironment::GetPathFromExternalOrInternal(const std::string& fileName) {
  const std::string downloaded = StoragePath() + "Assets" + fileName;
  return FileExists(downloaded) ? kFileScheme + downloaded : Application::StreamingAssetsPath() + fileName;
}

std::string GameEnvironment::GetHttpPathFromExternalOrInternal(const std::string& fileName) {
  const std::string path = GetPathFromExternalOrInternal(fileName);
  // A downloaded file's path already has the scheme in front and so does not start with the
  // storage path, which keeps it from getting the scheme twice.
  return path.starts_with(StoragePath()) ? kFileScheme + path : path;
}

}  // namespace RQFrame
