// How a bundle's name becomes a file.

#include "assets/bundles/ResBundleFileLoader.h"
#include "assets/bundles/ResBundleManager.h"
#include "assets/database/RQAssetDatabase.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "foundation/config/Build.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

// Location names the database copy whose hash and checksum belong to the file. It does not say
// where the file lies: a path in the package can come with External.
struct BundleFile {
  std::string Path;
  BundleLocation Location;
};

// A name that already has the hashed ending passes unchanged, so callers may hand in either form.
std::string HashedName(const std::string& name) {
  return name.ends_with(DefinitionCfg::Ext_HoneFile) ? name : RQUtil::toEncryptNameWithSubName(name);
}

BundleFile InPackage(const std::string& name) {
  return {ResBundleManager::GetResBundlePathInPkg(HashedName(name)), BundleLocation::Internal};
}

/// The request turns the package's path into the cache, the shipped copy or a download.
BundleFile LocateInMicroPackageMode(const std::string& name) {
  const bool is_stored_file = name.starts_with(RQFrameConfig::Instance()->AppStoragePath());
  return {is_stored_file ? name : InPackage(name).Path, BundleLocation::External};
}

// Checksums are compared before the disk is looked at. With 7 in both databases the package's file
// is current; 7 against 9, or no internal entry, leads to the downloaded file. If that is absent,
// the miss is reported and the package's path is returned all the same.
BundleFile LocateUpdated(const RQResbundleDesc& external) {
  const auto internal = RQAssetDatabase::Instance()->GetResbundleDesc(external.Name, BundleLocation::Internal);
  if (internal && internal->CRC == external.CRC) return InPackage(external.Name);

  std::string downloaded = ResBundleManager::GetResBundleExternalUrl(external.Name);
  if (FileExists(downloaded)) return {std::move(downloaded), BundleLocation::External};

  Log::InfoToFile(internal ? "[ResBundleManager] HandleBundleMissLogic Error:" + downloaded : downloaded);
  ResBundleManager::HandleBundleMissLogic(HashedName(external.Name));
  return InPackage(external.Name);
}

BundleFile LocateUnlisted(const std::string& name) {
  const std::string hashed = HashedName(name);
  // A relative name must not find a file in the working directory, nor climb out of the download folder.
  if (hashed.starts_with('/') && FileExists(hashed)) return {hashed, BundleLocation::Internal};
  // This folder lies above the platform folders, so a loose file inside one of those is found only
  // if the name carries the platform folder too.
  std::optional<std::string> loose = PathUnder(ResBundleManager::EXTERNAL_FOLDER(), hashed);
  return loose && FileExists(*loose) ? BundleFile{std::move(*loose), BundleLocation::External} : InPackage(name);
}

BundleFile Locate(const std::string& name) {
  if (Build::MicroPackageMode) return LocateInMicroPackageMode(name);
  const auto external = RQAssetDatabase::Instance()->GetResbundleDesc(name, BundleLocation::External);
  return external ? LocateUpdated(*external) : LocateUnlisted(name);
}

}  // namespace

std::string ResBundleManager::EXTERNAL_FOLDER() {
  // Built by the first call and then kept, so the root path and the configuration must be ready by
  // then; later changes to them do not show here.
  static const std::string folder =
      GameEnvironment::AssetRootPath() + RQFrameConfig::Instance()->ResBundlesFolder() + "/";
  return folder;
}

std::string ResBundleManager::GetResBundleUrl(const std::string& name, BundleLocation& location) {
  BundleFile file = Locate(name);
  location = file.Location;
  return std::move(file.Path);
}

// Runs the whole look-up again, so asking twice for a missing bundle reports and counts it twice.
std::string ResBundleManager::GetResBundleUrl(const std::string& name) { return Locate(name).Path; }

std::string ResBundleManager::GetResBundlePathInPkg(const std::string& file_name) {
  return ResBundleFileLoader::ResbundleFilesRootPath + file_name;
}

std::string ResBundleManager::GetResBundleExternalUrl(const std::string& name) {
  return EXTERNAL_FOLDER() + GameEnvironment::PlatformFolder().value_or("") + "/" + HashedName(name);
}

// The count rises before the handlers run, so a handler that reads it finds this miss included. It
// counts reports, not distinct bundles.
void ResBundleManager::HandleBundleMissLogic(const std::string& name) {
  Log::Error(Format("[ResBundleManager] HandleBundleMissLogic: bundle {0} is missing", name));
  ++bundle_missing_times_;
  if (!NotifyMissingBundle) return;
  NotifyMissingBundle(name);
  Log::InfoToFile(
      Concat("[ResBundleManager] missing: ", name, " NotifyMissingBundle:", NotifyMissingBundle.Size(), " handler(s)"));
}

}  // namespace RQFrame
