/*
 * Brings the asset system up step by step and supplies the level load that AssetService builds on.
 * InitializeAssetService sets the bundle roots, opens the database and reads the environment; in
 * micro package mode it also fetches the database of the remote version before the bundle manager
 * starts. Each step is a routine that its caller yields, so the next one begins only when it has
 * ended. AwaitRemoteVersion hands its result on through the shared Proxy::RemoteAssetDir, from
 * which RefreshRemoteDatabase builds its address.
 */
#include "assets/service/BaseLoader.h"

#include "assets/bundles/ResBundleFileLoader.h"
#include "assets/bundles/ResBundleManager.h"
#include "assets/database/DatabaseReader.h"
#include "assets/database/RQAssetDatabase.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "base/reflection/Register.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "engine/app/KeyValueStore.h"
#include "engine/content/Instantiate.h"
#include "environment/EvnServer.h"
#include "foundation/config/Build.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/config/RQPlatform.h"
#include "foundation/files/FileUtils.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"
#include "net/http/HttpRequestService.h"

namespace RQFrame {
namespace {

using Proxy = RQBundleCreateRequestProxy;

constexpr float kRetrySeconds = 2.0f;
constexpr uint32_t kFramesPerWaitLine = 10;

Steps AwaitRemoteVersion() {
  // Waits without a limit. Counting from 1 puts the log lines at the 10th, 20th and 30th check,
  // and none at the first.
  for (uint32_t waits = 1; !Build::VersionNameRemote; ++waits) {
    if (waits % kFramesPerWaitLine == 0) {
      Log::InfoToFile("[BaseLoader] InitAssetDatabase Wait For Build.VersionRemote init");
    }
    co_yield nullptr;
  }
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a late answer may change it while this waits
  const std::string version = *Build::VersionNameRemote;
  Log::InfoToFile("[BaseLoader] InitAssetDatabase Build.VersionRemote: " + version);
  KeyValueStore::SetString("Version_Remote", version);
  Proxy::RemoteAssetDir = "public/game/fernquill/Asset/" + version + "/";
  Log::InfoToFile("[BaseLoader] RemoteAssetDir:" + Proxy::RemoteAssetDir);
}

/// Whether the stored database came from the address of that id, and is still as it came.
bool IsRemoteCopyCurrent(const std::string& id) {
  try {
    // The short flag file is compared first, so the database is read only if the id matches. A
    // missing file raises IOError, which makes the first start count as not current.
    return ReadFileText(RQAssetDatabase::RemoteFlagPath()) == id &&
           DatabaseReader::IsSound(ReadFile(RQAssetDatabase::RemoteCopyPath()));
  } catch (const IOError&) {
    return false;
  }
}

void DeleteStaleFile(const std::string& path, const char* log_line) {
  if (!FileExists(path)) return;
  Log::InfoToFile(log_line + path);
  // A failed deletion does not stop the start-up.
  Log::Try([&] { DeleteFile(path); });
}

// The platform is taken by value, because the routine outlives the call that creates it.
Steps RefreshRemoteDatabase(std::string platform) {
  const std::string url =
      Concat(EvnServer::Instance()->ResourceGateUrl, "/", Proxy::RemoteAssetDir,
             RQFrameConfig::Instance()->ResBundlesFolder(), "/", platform, "/", RQAssetDatabase::kFileName);
  // The address contains the remote version, so going from 1.2.0 to 1.3.0 changes the id, and the
  // stored flag no longer matches.
  const std::string id = NumberText(RQUtil::toRQCode(url));
  const bool is_current = IsRemoteCopyCurrent(id);
  Log::InfoToFile(Concat("[BaseLoader] ManifestExternalRemoteURL:", url, " Exists:", is_current));
  if (is_current) co_return;

  const std::string flag_path = RQAssetDatabase::RemoteFlagPath();
  DeleteStaleFile(RQAssetDatabase::RemoteCopyPath(), "[BaseLoader] Delete ManifestExternalSavePath:");
  // The flag goes before the download and is written again only after it. If the program ends in
  // between, the next start finds no matching flag and downloads again.
  DeleteStaleFile(flag_path, "[BaseLoader] Delete ManifestCfgSavePath:");
  Log::Try(&Proxy::DeleteVersionedCacheFiles);
  co_yield BaseLoader::GetRequestBytes(url, RQAssetDatabase::RemoteCopyPath());
  Log::InfoToFile("[BaseLoader] WriteAllText ManifestCfgSavePath:" + flag_path + " Flag:" + id);
  FileUtils::WriteAllText(flag_path, id);
}

bool StoreDatabase(const std::string& path, const Bytes& file) {
  try {
    // Checked before the disk is touched, so an error page sent as a body does not replace a file.
    // The false makes GetRequestBytes try again.
    if (!DatabaseReader::IsSound(file)) throw FormatError("The body is not a resource database.");
    CreateFolder(FolderOf(path));
    ReplaceFile(path, file);
    return true;
  } catch (const Error& error) {
    Log::Error(Concat("[BaseLoader] GetRequestBytes Error:", error.what()));
    return false;
  }
}

}  // namespace

RQ_CLASS(BaseLoader, ServiceBehaviour);

std::string BaseLoader::kResBundlesPath() { return "/" + RQFrameConfig::Instance()->ResBundlesFolder() + "/"; }

std::optional<std::string> BaseLoader::GetPlatformFolderForResBundles(RuntimePlatform platform) {
  return RQPlatform::BundleFolderOf(platform);
}

std::string BaseLoader::GetRelativePath() {
  if (Application::IsEditor()) return RQFrameConfig::Instance()->GetStreamingAssetsPathToUrl();
  return Application::StreamingAssetsPath();
}

Steps BaseLoader::InitPkgBundleCfg() {
  const std::string url =
      RQFrameConfig::Instance()->GetStreamingAssetsPathToUrl() + "/" + Proxy::BundleSaveDir + Proxy::BundleCfgInPkg;
  const auto read = [](const std::string& text) {
    // Cuts the text at its first zero character, so "a", a line break, "b" and trailing zeros give
    // the two names a and b. Without a zero, find gives npos and the whole text is kept.
    const std::vector<std::string> lines = SplitLines(text.substr(0, text.find('\0')));
    BundlesInPkg.emplace(lines.begin(), lines.end());
  };
  // This function is no routine itself and returns before the request runs, so the url is copied
  // into the lambda.
  const auto report = [url](const std::optional<std::string>& error) {
    if (error) Log::InfoToFile("[BaseLoader] InitPkgBundleCfg Error:" + *error + " url:" + url);
  };
  return HttpRequestService::GetRequest(url, read, 1, report);
}

Steps BaseLoader::InitializeAssetService() {
  Scene::KeepAcrossLoads(GetSceneObject());
  const std::string platform = GetPlatformFolderForResBundles().value_or("");
  const std::string bundle_folder = kResBundlesPath() + platform + "/";
  // Both roots must be set before the first yield, as the database is opened from this address.
  ResBundleManager::BaseDownloadingURL = GetRelativePath() + bundle_folder;
  ResBundleFileLoader::ResbundleFilesRootPath = ResBundleFileLoader::GetFilesRelativePath() + bundle_folder;

  co_yield ResBundleManager::InitAssetDatabase(ResBundleManager::BaseDownloadingURL + RQAssetDatabase::kFileName);
  co_yield EvnServer::Instance()->InitEvnAsync();
  Log::InfoToFile("[BaseLoader] LoadManifestExternal:" + platform);
  // The order matters: the refresh needs the remote directory that AwaitRemoteVersion sets, and
  // the manager starts only after the stored copy has been settled.
  if (Build::MicroPackageMode) {
    co_yield InitPkgBundleCfg();
    co_yield AwaitRemoteVersion();
    co_yield RefreshRemoteDatabase(platform);
  }
  co_yield ResBundleManager::Initialize(platform);
  co_yield ResBundleManager::LoadManifestExternal(platform);
  Log::InfoToFile("[BaseLoader] InitializeAssetService LoadManifestExternal Complete");
}

// Repeats until a body is stored, with two seconds between tries, for a failed request and an
// unsound body alike. StoreDatabase accepts nothing but a resource database, so the address of any
// other file would be asked for without end.
Steps BaseLoader::GetRequestBytes(std::string url, std::string save_path) {
  Log::InfoToFile("[BaseLoader] GetRequestBytes url:" + url + " savePath:" + save_path);
  // Shared with the store callback, so that the flag remains valid for as long as either of them
  // exists.
  const auto is_stored = std::make_shared<bool>(false);
  const auto store = [is_stored, save_path](const std::shared_ptr<Bytes>& body) {
    *is_stored = body && StoreDatabase(save_path, *body);
  };
  const auto report = [url](const std::optional<std::string>& error) {
    Log::Error(Concat("[BaseLoader] LoadFromURLOrCache Error:", error, " url:", url));
  };
  while (true) {
    co_yield HttpRequestService::GetRequestBytes(url, store, 1, report);
    if (*is_stored) co_return;
    co_yield WaitForSeconds(kRetrySeconds);
  }
}

Steps BaseLoader::Load(std::string bundle_path, std::string asset_name) {
  const auto operation = ResBundleManager::LoadAssetAsync(bundle_path, asset_name, ClassOf<SceneObject>());
  co_yield operation;
  // Without an original nothing is instantiated, and the routine simply ends.
  if (const auto original = operation->GetAsset<SceneObject>()) Instantiate(original);
}

Steps BaseLoader::LoadLevel(std::string bundle_path, std::string level_name, bool is_additive, bool is_async) {
  // AssetService overrides this step to wait until no load is in flight, so the level load starts
  // with idle channels.
  co_yield PrapareLevelload();
  if (is_async) {
    co_yield ResBundleManager::LoadLevelAsync(bundle_path, level_name, is_additive);
  } else {
    co_yield ResBundleManager::LoadLevelSync(bundle_path, level_name, is_additive);
  }
  // The bundle is given back only after the yielded level load has ended, whichever way it was
  // loaded.
  ResBundleManager::UnloadResBundle(bundle_path);
}

}  // namespace RQFrame
