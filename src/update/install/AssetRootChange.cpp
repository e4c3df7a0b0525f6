#include "update/install/AssetRootChange.h"

#include "assets/bundles/ResBundleManager.h"
#include "assets/database/RQAssetDatabase.h"
#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "environment/VersionInfo.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/files/FileUtils.h"
#include "foundation/log/Log.h"
#include "update/patch/PatchUtil.h"

namespace RQFrame {
namespace {

constexpr char kRemoveList[] = "remove.txt";

std::string InRoot(const std::string& name) { return GameEnvironment::AssetRootPath() + name; }

/// The entries of a package that tell the update what to do.
void DeleteInstructions() {
  DeleteFile(InRoot(kRemoveList));
  DeleteFile(InRoot(PatchUtil::Const_String_DIFFFILE));
  DeleteFile(InRoot(PatchUtil::Const_String_REBOOT));
}

void DeleteReplacedFolder(std::string_view label, const std::string& folder) {
  Log::InfoToFile(Concat("[VersionDownloadController] [Unzip] Delete ", label, ":", folder));
  DeleteFolder(folder);
}

void DeleteListedFiles() {
  Log::InfoToFile("[VersionDownloadController] OnResAllFileReady removeList_FileName:" + InRoot(kRemoveList));
  FileUtils::removeFileList(InRoot(kRemoveList), GameEnvironment::AssetRootPath());
}

void PlaceAssembly() {
  const std::string unpacked = ResBundleManager::EXTERNAL_FOLDER() + GameEnvironment::Instance()->assemblyFile;
  if (FileExists(unpacked)) MoveFileOver(unpacked, GameEnvironment::AssemblyPath());
}

void PlaceDatabase(PackageKind kind) {
  const std::string unpacked =
      Concat(ResBundleManager::EXTERNAL_FOLDER(), GameEnvironment::PlatformFolder(), "/", RQAssetDatabase::kFileName);
  if (FileExists(unpacked)) {
    Log::InfoToFile("[VersionDownloadController] move AssetDatabase.manifest:" + unpacked);
    MoveFileOver(unpacked, GameEnvironment::AssetConfigPath());
  } else if (kind == PackageKind::Full) {
    // The bundles that the earlier one lists have gone, and without a new one the package's own would be loaded
    // under the new version's name.
    throw FileNotFoundError(Concat("The full package has no ", RQAssetDatabase::kFileName));
  }
}

/// The added line says which application package the resources are for.
void StampResourceFile() {
  const std::string unpacked = InRoot(VersionInfo::ResourceFileName);
  if (!FileExists(unpacked)) return;
  std::string text = ReadFileText(unpacked);
  if (!text.ends_with('\n')) text += '\n';
  ReplaceFile(VersionInfo::DownloadedResourcePath(), text + "BaseVersionName = " + Build::packageVersionName() + "\n");
  DeleteFile(unpacked);
}

}  // namespace

void AssetRootChange::Begin(PackageKind kind) {
  ReplaceFile(VersionInfo::UnfinishedUpdateMarkPath(), "");
  // What a package that failed has left must not pass for this one's.
  DeleteInstructions();
  DeleteFile(InRoot(VersionInfo::ResourceFileName));
  if (kind == PackageKind::Full) {
    DeleteReplacedFolder("AssemblyFolder", GameEnvironment::AssemblyFolder());
    DeleteReplacedFolder("Dynamic_FOLDER", ResBundleManager::EXTERNAL_FOLDER());
  }
}

void AssetRootChange::Commit(PackageKind kind) {
  DeleteListedFiles();
  DeleteInstructions();
  PlaceAssembly();
  PlaceDatabase(kind);
  StampResourceFile();
  DeleteFile(VersionInfo::UnfinishedUpdateMarkPath());
}

}  // namespace RQFrame
