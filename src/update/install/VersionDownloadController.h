#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/objects/Delegate.h"
#include "engine/loop/Steps.h"
#include "update/VersionUpdateModel.h"
#include "update/install/AssetRootChange.h"
#include "update/install/PatchList.h"

namespace RQFrame {

/// A row of the forced-resource table: the resource version that a package needs at the least.
struct TGameResVersion {
  int32_t baseGameVersion = -1;
  int32_t resForceVersion = -1;
};

/// Carries out the resource update that `VersionUpdateModel` describes, and reports its progress there: downloads the
/// package, unpacks it into the asset root, patches, and rebuilds the asset system.
///
/// An incremental package that fails gives way to the full one. When that fails too, the asset root is emptied and the
/// game runs on the application's package. There is no cancel: a download that fails waits at its retry dialog.
///
/// Nobody needs to keep the controller; its callbacks and routines do. Main thread only.
class VersionDownloadController : public Object {
 public:
  static constexpr char ID_TIPS_DIALOG[] = "UpdateNewVersionDialogBehaviour";
  static std::string CONFIG_FILE_PATH();

  /// Called once: true when the new resources are in use, false when there was nothing to do or the update failed.
  Delegate<void(bool is_updated)> Complete;
  /// The lines of the patch list.
  std::vector<std::string> waitForMerageList;
  std::vector<TGameResVersion> gameResVerList;

  /// Updates, if the full package is newer than the loaded database or forced.
  void StartUpdate(Delegate<void(bool is_updated)> on_complete);

  bool isSuccessCompleted() const { return model_->State == UPDATE_STATE::FINISH; }
  bool isDownloading() const { return model_->TotalFileSize > 0 && SettledBytes() < model_->TotalFileSize; }
  bool isErrorCompleted() const;
  /// Whether the update notice is open.
  bool WaitForUser() const;

  // The steps of an update, in order. Each leads to the next.

  void StartDownLoadResource();
  void StartDownload();
  /// Downloads the incremental package while the model has one, and else the full one.
  void RestartDownload();
  /// A file that is there already stands in for the download when it has the package's size and CRC.
  void DownloadIncrementResource();
  void DownloadFullResource();
  void notifyDownloadStart(int32_t downloadedCount, int32_t totalSize, const std::string& des);
  void notifyDownloadProgress(int32_t downloadedCount, int32_t totalSize, int32_t speed);
  void notifyDownloadEnd(int32_t downloadedCount, int32_t totalSize, const std::string& des);
  void Unzip();
  void UnzipThread(const std::string& src, const std::string& dst);
  void StartDiffPackageProcess(const std::string& diffFile);
  /// Fetches from the application's package the old files that were never downloaded, and patches. No file is replaced
  /// unless all came out right.
  Steps MerageUpdateFiles();
  /// Puts the last files in place; or, for false, falls back to the full package.
  void OnResAllFileReady(bool suc);
  /// Deletes the download folder.
  void Clear();
  /// Drops every asset and bundle, reads the databases and the version files again, and calls `Complete`.
  Steps Reload();

  // The forced-resource table, for the game's own use.

  /// The package's number in the table.
  int32_t versionNumber() const { return version_number_; }
  void SetVersionNumber(int32_t verCode);
  /// Takes a new table, and tells whether it asks for newer resources than the loaded ones.
  bool CheckResourceCRC(std::string_view sResForVersion);
  /// Reads "BASE:RESOURCE,BASE:RESOURCE". Items of another shape are skipped; a part that is no integer throws.
  static std::vector<TGameResVersion> ParsesResForVersion(std::string_view strResForVersion);
  /// What the table asks of this package; -1 when it does not list it.
  float FindForceResourceVersion() const;
  static void clearConfigFile();

 private:
  int64_t SettledBytes() const { return int64_t{model_->SuccFileSize} + model_->ErrorFileSize; }
  PackageKind Kind() const { return model_->incConfig ? PackageKind::Incremental : PackageKind::Full; }
  const PackageConfig& Package() const;
  void ShowDownload(int32_t downloaded, int32_t total, UPDATE_STATE state);

  void ReuseOrDownload();
  void Download();
  void OnUnzipped(const std::string& folder, int state);
  Steps FetchPackagedCopy(std::string relative_path, std::string target);
  void OnPatchResult(int32_t code);
  void OnMergeEnded();
  void GiveUp();
  void QueueReload();

  /// Kept, so that an update under way outlasts `ClearInstance`.
  std::shared_ptr<VersionUpdateModel> model_ = VersionUpdateModel::Instance();
  PatchList patch_list_;
  bool has_merge_failed_ = false;
  bool has_given_up_ = false;
  int32_t version_number_ = 0;
};

}  // namespace RQFrame
