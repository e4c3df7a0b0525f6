/*
 * Brings a resource package into the asset root and reloads the game's resources from it: download
 * or reuse, unpack, patch if the package is incremental, commit, reload. `StartUpdate` comes
 * first, since it sets the `VersionUpdateModel` that holds both the chosen packages and the
 * progress shown. The steps call one another through callbacks and routines, and a failure picks
 * the next road: an incremental package that fails is dropped for the full one, and a full one
 * that fails has the asset root wiped. Both roads still end in `Reload`, which reports the outcome
 * through `Complete`.
 */
#include "update/install/VersionDownloadController.h"

#include "assets/bundles/ResBundleManager.h"
#include "assets/database/RQAssetDatabase.h"
#include "assets/service/AssetService.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "base/reflection/Type.h"
#include "base/text/Text.h"
#include "download/HttpDownloadService.h"
#include "environment/VersionInfo.h"
#include "foundation/config/GameEnvironment.h"
#include "foundation/files/FileUtils.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "foundation/threads/ProxyThread.h"
#include "net/http/HttpRequestService.h"
#include "ui/popups/PopManager.h"
#include "update/patch/PatchDelegate.h"
#include "update/patch/PatchUtil.h"
#include "update/screens/VersionUpdateDialogBehaviour.h"

namespace RQFrame {
namespace {

using Self = VersionDownloadController;

constexpr int32_t kDownloadThreads = 4;
constexpr float kProgressSeconds = 0.1f;
// `OnUnzipped` takes any state but 0 as a failure. This one says that the preparation failed and
// no unpacking began.
constexpr int kUnzipFailed = -1;

void Note(std::string_view line) { Log::InfoToFile(Concat("[VersionDownloadController] ", line)); }

/// Reads the whole file, so it is for a worker.
bool IsDownloaded(const PackageConfig& package) {
  bool matches = false;
  Log::Try([&] {
    // The length is compared first, so a file of the wrong size is turned down without reading it
    // for its checksum. An exception leaves `matches` false, and the package is downloaded anew.
    matches =
        FileLength(package.DownloadPath) == package.Size && FileUtils::getCRC(package.DownloadPath) == package.Crc;
  });
  return matches;
}

void Discard(const PackageConfig& package) {
  Log::Try([&] { DeleteFile(package.DownloadPath); });
}

}  // namespace

void VersionDownloadController::StartUpdate(Delegate<void(bool)> on_complete) {
  Complete = std::move(on_complete);
  model_ = VersionUpdateModel::Instance();
  has_given_up_ = false;

  if (const auto& full = model_->fullConfig) {
    const int32_t loaded = RQAssetDatabase::Instance()->ResourceVersion;
    Note(Concat("CheckUpdate Resource ServerMaxVersion:", full->MaxVersion, " ClientVersion:", loaded));
    // With a server version of 15, a loaded 12 starts the download and a loaded 15 does not. A
    // negative loaded version starts it only if the update is forced. The full package's entry
    // decides even when an incremental one is then downloaded.
    if (full->ForceUpdate || (loaded >= 0 && loaded < full->MaxVersion)) return StartDownLoadResource();
  } else {
    Note("CheckUpdate FullConfig is null");
  }
  if (Complete) Complete(false);
}

bool VersionDownloadController::isErrorCompleted() const {
  return model_->TotalFileSize > 0 && model_->ErrorFileSize > 0 && SettledBytes() == model_->TotalFileSize;
}

bool VersionDownloadController::WaitForUser() const {
  const auto stack = PopManager::OfSystem();
  // The client's own notice goes by its script's class.
  return stack && (stack->FindFirstPopLayoutByName(ID_TIPS_DIALOG) ||
                   stack->FindFirstPopLayoutByName(ClassOf<VersionUpdateDialogBehaviour>().FullName()));
}

const PackageConfig& VersionDownloadController::Package() const {
  // The incremental package has precedence, so resetting `incConfig` is all it takes to switch the
  // later steps to the full one. The result refers into the model: one taken before that reset
  // must not be used after it.
  if (model_->incConfig) return *model_->incConfig;
  if (model_->fullConfig) return *model_->fullConfig;
  throw InvalidOperationError("No resource package has been chosen.");
}

// Downloading

void VersionDownloadController::StartDownLoadResource() {
  Note("StartDownLoadResource");
  StartDownload();
}

void VersionDownloadController::StartDownload() {
  Note("StartDownload");
  FileUtils::CreateDirectory(model_->DOWNLOAD_FOLDER);
  RestartDownload();
}

void VersionDownloadController::RestartDownload() {
  // The full package that replaces a failed incremental one enters here. The download folder
  // exists by then, as `Clear` deletes it only after a commit.
  model_->incConfig ? DownloadIncrementResource() : DownloadFullResource();
}

void VersionDownloadController::DownloadIncrementResource() {
  Note("DownloadIncrementResource");
  ReuseOrDownload();
}

void VersionDownloadController::DownloadFullResource() {
  Note("DownloadFullResource");
  model_->incConfig.reset();
  ReuseOrDownload();
}

// Every update's package has the same path, so the file there may be an older one's.
void VersionDownloadController::ReuseOrDownload() {
  // A copy, because the worker and the two actions use it after this method has returned, when the
  // model may hold another choice.
  const PackageConfig package = Package();
  if (!FileExists(package.DownloadPath)) return Download();

  const Action reuse = Bind(this, [this, size = package.Size] {
    ShowDownload(size, size, model_->State);
    Unzip();
  });
  const Action replace = Bind(this, [this, package] {
    Discard(package);
    Download();
  });
  const auto thread = New<ProxyThread>();
  // Only the check runs on the worker. The action it picks touches the model and goes back to the
  // main thread.
  thread->runAction = [=] { SystemManager::Instance()->AddTaskInMainThread(IsDownloaded(package) ? reuse : replace); };
  thread->start();
}

void VersionDownloadController::Download() {
  const PackageConfig& package = Package();
  New<HttpDownloadService>()->startDownloadService(
      package.Url, package.DownloadPath, package.Size, kDownloadThreads, Bind(this, &Self::notifyDownloadStart),
      Bind(this, &Self::notifyDownloadProgress), Bind(this, &Self::notifyDownloadEnd), nullptr, kProgressSeconds,
      package.Crc);
}

void VersionDownloadController::ShowDownload(int32_t downloaded, int32_t total, UPDATE_STATE state) {
  model_->SetTotalFileCount(total);
  model_->SetSuccFileCount(downloaded);
  model_->SetState(state);
}

void VersionDownloadController::notifyDownloadStart(int32_t downloadedCount, int32_t totalSize, const std::string&) {
  ShowDownload(downloadedCount, totalSize, UPDATE_STATE::DOWNLAOD);
}

void VersionDownloadController::notifyDownloadProgress(int32_t downloadedCount, int32_t totalSize, int32_t speed) {
  ShowDownload(downloadedCount, totalSize, UPDATE_STATE::DOWNLAOD);
  model_->SetNetWorkSpeed(speed);
}

void VersionDownloadController::notifyDownloadEnd(int32_t downloadedCount, int32_t totalSize, const std::string&) {
  Note("notifyDownloadEnd");
  ShowDownload(downloadedCount, totalSize, UPDATE_STATE::NONE);
  Unzip();
}

// Unpacking

void VersionDownloadController::Unzip() {
  const std::string path = Package().DownloadPath;
  Note("Unzip:" + path);
  UnzipThread(path, GameEnvironment::AssetRootPath());
}

void VersionDownloadController::UnzipThread(const std::string& src, const std::string& dst) {
  model_->SetState(UPDATE_STATE::UNZIP);
  // The root must be marked and cleared before the first file is unpacked into it. If that fails,
  // the archive is not opened, and the failure takes the same road as a broken archive.
  if (!Log::Try([this] { AssetRootChange::Begin(Kind()); })) return OnUnzipped(dst, kUnzipFailed);
  FileUtils::ExtractZipFileInThread(src, dst, "", Bind(this, [this, dst](int state) { OnUnzipped(dst, state); }));
}

void VersionDownloadController::OnUnzipped(const std::string& folder, int state) {
  Note(Concat("[Unzip] callback state:", state));
  const bool is_incremental = Kind() == PackageKind::Incremental;
  if (state != 0) {
    // The archive goes before `incConfig` is reset, while `Package()` still means the one that
    // failed. Left in place, it could match its size and checksum again and be reused by the next
    // attempt.
    Discard(Package());
    return is_incremental ? OnResAllFileReady(false) : GiveUp();
  }

  const std::string patch_list = folder + PatchUtil::Const_String_DIFFFILE;
  // `AssetRootChange::Begin` has deleted any earlier list, so one found here came with this
  // package. In a full package it is ignored.
  if (is_incremental && FileExists(patch_list)) return StartDiffPackageProcess(patch_list);
  OnResAllFileReady(true);
}

// Patching

void VersionDownloadController::StartDiffPackageProcess(const std::string& diffFile) {
  Note("StartDiffPackageProcess:" + diffFile);
  model_->SetState(UPDATE_STATE::MERGERES);
  if (!Log::Try([&] { waitForMerageList = SplitLines(WithoutByteOrderMark(ReadFileText(diffFile))); })) {
    return OnResAllFileReady(false);
  }
  SystemManager::Instance()->StartRoutine(MerageUpdateFiles());
}

Steps VersionDownloadController::MerageUpdateFiles() {
  // Emptied first, so that after a failed parse `DeleteWorkFiles` finds no entries of an earlier
  // list to act on.
  patch_list_ = {};
  has_merge_failed_ =
      !Log::Try([this] { patch_list_ = PatchList::Parse(waitForMerageList, GameEnvironment::AssetRootPath()); });
  const PatchList& list = patch_list_;
  model_->mergeTotalCount = 2 * static_cast<int32_t>(list.OldFiles.size());
  model_->curMergeCount = 0;

  for (size_t index = 0; index < list.OldFiles.size() && !has_merge_failed_; ++index) {
    // A patch needs its old file on disk, and one missing from the asset root may so far exist
    // only in the application's package. The copies are fetched one after another, and the first
    // failure ends the loop before any patching starts.
    if (!FileExists(list.OldFiles[index])) co_yield FetchPackagedCopy(list.RelativePaths[index], list.OldFiles[index]);
  }
  if (has_merge_failed_) {
    OnMergeEnded();
    co_return;
  }
  PatchDelegate::delegate_PatchFiles(list.OldFiles, list.NewFiles, list.Patches, list.OldCrcs, list.NewCrcs,
                                     Bind(this, &Self::OnPatchResult), Bind(this, [this] { ++model_->curMergeCount; }),
                                     false, Bind(this, &Self::OnMergeEnded));
}

Steps VersionDownloadController::FetchPackagedCopy(std::string relative_path, std::string target) {
  const auto store = [this, target](const std::shared_ptr<Bytes>& body) {
    CreateFolder(FolderOf(target));
    ReplaceFile(target, *body);
    ++model_->curMergeCount;
  };
  const auto fail = [this](const std::optional<std::string>& error) {
    Log::Error(Concat("[VersionDownloadController] HttpRequestService error:", error));
    has_merge_failed_ = true;
  };
  return HttpRequestService::GetRequestBytes(GameEnvironment::GetPathFromExternalOrInternal("/" + relative_path),
                                             Bind(this, store), 0, Bind(this, fail));
}

void VersionDownloadController::OnPatchResult(int32_t code) {
  if (code == PatchDelegate::kSuccess) {
    // The assignment cannot hide an earlier failure, since patching starts only while the flag is
    // false. If a replacement throws, some files are already new and others old, and the full
    // package has to follow.
    has_merge_failed_ = !Log::Try([this] { patch_list_.ReplaceOldFiles(); });
  } else {
    Log::Error(Concat("[VersionDownloadController] mergeCallback error:", code));
    has_merge_failed_ = true;
  }
}

// Only now has the last worker stopped writing into the folders that the full package will fill.
void VersionDownloadController::OnMergeEnded() {
  if (has_merge_failed_) Log::Try([this] { patch_list_.DeleteWorkFiles(); });
  OnResAllFileReady(!has_merge_failed_);
}

// Finishing

void VersionDownloadController::OnResAllFileReady(bool suc) {
  Note(Concat("OnResAllFileReady suc:", suc));
  if (!suc) {
    // False comes only from the steps of an incremental package, so this fallback is taken once:
    // from here on `Package()` is the full one, and its failures go to `GiveUp` instead of coming
    // back here.
    model_->incConfig.reset();
    return RestartDownload();
  }
  // The download is cleared only after the commit. If the process dies before that, the next start
  // wipes the marked root, but the archive is still there and can be reused if its size and
  // checksum match.
  if (!Log::Try([this] { AssetRootChange::Commit(Kind()); })) return GiveUp();
  Clear();
  QueueReload();
}

void VersionDownloadController::Clear() {
  Note("Clear DOWNLOAD_FOLDER:" + model_->DOWNLOAD_FOLDER);
  FileUtils::DeletedDirectory(model_->DOWNLOAD_FOLDER);
}

// The earlier resources are no longer whole either, which leaves those of the application's package.
void VersionDownloadController::GiveUp() {
  // The reload after a wipe runs like any other, because what is loaded may come from files that
  // have just gone. This flag is what makes `Complete` report false at its end.
  has_given_up_ = true;
  VersionInfo::WipeAssetRoot();
  QueueReload();
}

void VersionDownloadController::QueueReload() {
  model_->SetState(UPDATE_STATE::RELOAD);
  SystemManager::Instance()->AddTaskInMainThread(
      Bind(this, [this] { SystemManager::Instance()->StartRoutine(Reload()); }));
}

Steps VersionDownloadController::Reload() {
  Note("Reload ...");
  co_yield SystemManager::Instance()->UnloadUnusedAsset(true);
  Services::UnloadAllAssetService();
  if (auto* assets = dynamic_cast<AssetService*>(Services::GetAssetService())) {
    assets->UnloadResBundleManager();
    assets->UnloadAssetService();
  }

  // Looked up before `VersionInfo::Initialize` can delete the file. There before and gone after
  // means that the new resources were rejected. Absent both times, as after a wipe, it is no
  // rejection, and `has_given_up_` alone decides the result.
  const bool had_database = FileExists(GameEnvironment::AssetConfigPath());
  co_yield ResBundleManager::InitAssetDatabase(ResBundleManager::BaseDownloadingURL + RQAssetDatabase::kFileName);
  RQAssetDatabase::Instance()->ForgetExternal();
  co_yield ResBundleManager::LoadManifestExternal(GameEnvironment::PlatformFolder().value_or(""));
  co_yield VersionInfo::Initialize();
  // A database that does not suit the application's package has been deleted by now, with all that it lists.
  const bool was_rejected = had_database && !FileExists(GameEnvironment::AssetConfigPath());

  Note("Reload onComplete");
  model_->SetState(UPDATE_STATE::REINIT);
  model_->SetState(UPDATE_STATE::FINISH);
  if (Complete) Complete(!has_given_up_ && !was_rejected);
}

}  // namespace RQFrame
