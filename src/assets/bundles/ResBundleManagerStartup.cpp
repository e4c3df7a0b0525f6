// The routines that read the databases and the manifests, at start-up and after a version update.

#include "assets/bundles/ResBundleManager.h"
#include "assets/database/DatabaseReader.h"
#include "assets/database/RQAssetDatabase.h"
#include "base/crypto/Encodings.h"
#include "base/io/Files.h"
#include "base/text/Utf16.h"
#include "environment/VersionInfo.h"
#include "foundation/config/Build.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/files/RQUtil.h"
#include "foundation/log/Log.h"
#include "net/http/HttpRequestService.h"

namespace RQFrame {
namespace {

constexpr char kManifestAsset[] = "ResBundleManifest";
constexpr int kDatabaseRetries = 2;
constexpr float kManifestRetrySeconds = 2.0f;

// The asset must be taken out before the bundle is closed, and the caller must not load from the
// bundle afterwards.
std::shared_ptr<BundleManifest> TakeManifest(Bundle& bundle) {
  auto manifest = bundle.LoadAsset<BundleManifest>(kManifestAsset);
  bundle.Unload();
  return manifest;
}

// In micro-package mode the request needs the hash and checksum from the external database, so
// that must be read first. Otherwise the file is found by the usual look-up and opened with 0 in
// the checksum's place.
std::shared_ptr<RQBundleCreateRequestProxy> RequestExternalManifest(const std::string& manifest_name) {
  if (!Build::MicroPackageMode) return RQUtil::LoadFromFileAsync(ResBundleManager::GetResBundleUrl(manifest_name), 0);

  const std::string path = ResBundleManager::GetResBundleExternalUrl(manifest_name);
  // The database lists the manifest under a name of its own, while the path above is built from
  // the plain manifest name.
  const std::string entry = RQAssetDatabase::ManifestEntryName(manifest_name);
  const Hash128 hash = RQAssetDatabase::Instance()->GetResBundleHash(entry, BundleLocation::External);
  const uint32_t crc = RQAssetDatabase::Instance()->GetResBundleCRC(entry, BundleLocation::External);
  Log::InfoTag(Format("[ResBundleManager] LoadManifestExternal 加载[{0}]:{1}  Hash:{2}  CRC:{3}", manifest_name, path,
                      ToLowerHex(hash), crc));
  return ResBundleManager::CreateBundleRequest(path, hash, crc);
}

Steps LoadExternalDatabase() {
  // Noted before the load, because only a file that was there before and is gone after it marks a
  // rejected update.
  const bool had_update = FileExists(VersionInfo::DownloadedResourcePath());
  RQAssetDatabase::Instance()->LoadExternal();
  // The version of a rejected update was read before this, and the version check must not go by it.
  if (had_update && !FileExists(VersionInfo::DownloadedResourcePath())) co_yield VersionInfo::Initialize();
}

}  // namespace

Steps ResBundleManager::InitAssetDatabase(std::string url) {
  // Both callbacks hold their own copy of the address, since they run after this function has
  // returned. The ending of the address, not the content, decides whether the bytes are
  // unscrambled.
  const auto read = [url](const std::shared_ptr<Bytes>& body) {
    const bool is_scrambled = url.ends_with(DefinitionCfg::Ext_ToneFile) || url.ends_with(RQAssetDatabase::kFileName);
    Log::InfoToFile(Concat("[ResBundleManager] InitAssetDatabase url:", url, " encryptFlag:", is_scrambled));
    // The bytes are moved out of the shared body, which is of no use afterwards. A null body is
    // loaded as an empty file.
    const Bytes file = body ? std::move(*body) : Bytes();
    RQAssetDatabase::Instance()->Load(is_scrambled ? DatabaseReader::Unscramble(file) : ToValidUtf8(AsText(file)));
  };
  const auto report = [url](const std::optional<std::string>& error) {
    Log::Error(Concat("[ResBundleManager] InitAssetDatabase Error:", error, " url:", url));
  };
  return HttpRequestService::GetRequestBytes(url, read, kDatabaseRetries, report);
}

Steps ResBundleManager::Initialize(std::string manifest_name) {
  // Made before the early return, because micro-package mode needs the component for its requests
  // too.
  Scene::KeepAcrossLoads(SceneObject::Create("ResBundleManager")->AddComponent<ResBundleManager>()->GetSceneObject());
  if (Build::MicroPackageMode) co_return;

  // Filled by the look-up below, which must therefore come before the checksum is read from the
  // same copy of the database.
  BundleLocation location;
  const std::string url = GetResBundleUrl(manifest_name, location);
  const uint32_t crc =
      RQAssetDatabase::Instance()->GetResBundleCRC(RQAssetDatabase::ManifestEntryName(manifest_name), location);
  if (crc == 0) {
    Log::InfoToFile("[ResBundleManager] GetLoadedResBundleInternal Error bundleCrc is 0");
  } else if (const auto bundle = RQUtil::LoadFromFile(url, crc)) {
    ResBundleManifestObject = TakeManifest(*bundle);
  } else {
    // The slower way, when the file cannot be opened at once. The flag keeps the request from
    // looking for dependencies, which are listed in the very manifest being loaded.
    const auto operation = New<ResBundleLoadManifestOperation>(LoadResBundle(manifest_name, true), kManifestAsset,
                                                               ClassOf<BundleManifest>(), false);
    // The table must have the operation before the wait begins, since its frame is what starts it.
    Track(operation);
    co_yield operation;
  }
}

Steps ResBundleManager::LoadManifestExternal(std::string manifest_name) {
  co_yield LoadExternalDatabase();

  auto proxy = RequestExternalManifest(manifest_name);
  // There is no limit to the attempts. A request that fails at second 10 is replaced at second 12,
  // with its path looked up anew.
  while (!proxy->isDone()) {
    if (proxy->IsError()) {
      co_yield WaitForSeconds(kManifestRetrySeconds);
      proxy = RequestExternalManifest(manifest_name);
    } else {
      co_yield nullptr;
    }
  }

  if (const auto bundle = proxy->resBundle()) {
    if (Build::MicroPackageMode) Log::InfoTag("[ResBundleManager] LoadManifestExternal Completed:" + proxy->localUrl);
    ResBundleManifestObjectExternal = TakeManifest(*bundle);
  } else {
    // A request can be done and still have no bundle; the external manifest then stays as it was.
    Log::Error("[ResBundleManager] LoadManifestExternal error bundlePath:" + proxy->localUrl);
  }
}

}  // namespace RQFrame
