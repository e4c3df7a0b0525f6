#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/bundles/RQBundleCreateRequestProxy.h"
#include "assets/bundles/ResBundleLoadOperation.h"
#include "assets/database/RQResbundleDesc.h"
#include "engine/bundles/BundleManifest.h"
#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {

/// An open bundle in the table, with the count of the requests for it.
struct LoadedResBundle {
  std::shared_ptr<Bundle> m_ResBundle;
  int32_t m_ReferencedCount = 1;
};

/// Where a bundle stands, its dependencies included. Neither loaded nor pending means that waiting is of no use.
struct BundleStatus {
  std::shared_ptr<LoadedResBundle> Loaded;
  bool IsPending = false;
  /// The text that was recorded for the bundle or a dependency, if any was.
  std::optional<std::string> Error;
};

/// The process-wide table of bundles. A bundle is pending from its first request, and then loaded or failed. Releases
/// only count: a loaded bundle stays until it is cleared. A failed one is tried again by the next request.
///
/// The table is static; the one component exists to collect finished requests each frame. Main thread only.
class ResBundleManager : public RQBehaviour {
 public:
  using Names = std::vector<std::string>;

  /// Behind the platform's name, it makes the name of the manifest's entry in the database.
  static constexpr char VersionFlag_Dependency[] = "_v1";

  /// The address of the package's bundle folder. Set by the asset service's start-up.
  static inline std::string BaseDownloadingURL;
  /// No look-up consults these.
  static inline Names Variants;
  /// The dependency lists of the package's bundles, and of the downloaded or remote ones.
  static inline std::shared_ptr<BundleManifest> ResBundleManifestObject;
  static inline std::shared_ptr<BundleManifest> ResBundleManifestObjectExternal;

  // Start-up. `manifest_name` is the platform's folder name.

  /// Fetches and reads the package's copy of the database. A failure is logged.
  static Steps InitAssetDatabase(std::string url);
  /// Makes the component and, with micro-package mode off, loads the package's manifest.
  static Steps Initialize(std::string manifest_name);
  /// Reads the external database and loads its manifest. A failed download is repeated every two seconds.
  static Steps LoadManifestExternal(std::string manifest_name);

  // Where files lie.

  /// Below it the version update keeps a folder of bundles for each platform.
  static std::string EXTERNAL_FOLDER();
  /// The file of a bundle, and which copy of the database describes that.
  static std::string GetResBundleUrl(const std::string& name, BundleLocation& location);
  static std::string GetResBundleUrl(const std::string& name);
  static std::string GetResBundlePathInPkg(const std::string& file_name);
  static std::string GetResBundleExternalUrl(const std::string& name);

  /// Gets the hashed name of a bundle that should have been downloaded and is not there.
  static inline Multicast<void(const std::string& name)> NotifyMissingBundle;
  static void HandleBundleMissLogic(const std::string& name);
  static int32_t BundleMissingTimes() { return bundle_missing_times_; }

  // Requests.

  /// Requests a bundle and, unless it is the manifest's, its dependencies. Gives the name that it is loaded under.
  static std::string LoadResBundle(const std::string& name, bool is_loading_manifest = false);
  /// Counts or starts one request. True when the bundle is loaded already.
  static bool LoadResBundleInternal(const std::string& name, bool is_loading_manifest);
  static void LoadDependencies(const std::string& name);
  /// All of them, direct or not, which the table also records. Nothing while there is no manifest.
  static std::optional<Names> GetResBundleDependencies(const std::string& name);

  static std::shared_ptr<RQBundleCreateRequestProxy> CreateBundleManifestRequest(const std::string& url);
  static std::shared_ptr<RQBundleCreateRequestProxy> CreateBundleRequest(const std::string& url, const Hash128& hash,
                                                                         uint32_t crc);
  static void Dispose(RQBundleCreateRequestProxy& request) { request.Dispose(); }
  static std::optional<std::string> GetError(const RQBundleCreateRequestProxy&) { return std::nullopt; }

  // Look-ups.

  /// The default bundle that an additional set puts in the name's place, or else the name.
  static std::string GetRealBundleName(const std::string& name);
  static std::string RemapVariantName(const std::string& name) { return GetRealBundleName(name); }
  /// Whether the database knows the bundle.
  static bool CheckResBundleExist(const std::string& name);

  static BundleStatus StatusOf(const std::string& name);
  /// Null unless the bundle and all its recorded dependencies are loaded.
  static std::shared_ptr<LoadedResBundle> GetLoadedResBundle(const std::string& name) { return StatusOf(name).Loaded; }
  static std::shared_ptr<LoadedResBundle> GetLoadedResBundle(const std::string& name,
                                                             std::optional<std::string>& error);
  /// The same, whatever the state of the dependencies.
  static std::shared_ptr<LoadedResBundle> GetLoadedResBundleInternal(const std::string& name,
                                                                     std::optional<std::string>& error);

  // Loads. Each requests the bundle; an operation starts in the table's next frame at the earliest.

  static std::shared_ptr<ResBundleLoadAssetOperation> LoadAssetAsync(const std::string& bundle_name,
                                                                     const std::string& asset_name, const Type& type);
  static std::shared_ptr<ResBundleLoadAssetOperation> LoadAllAssetAsync(const std::string& bundle_name,
                                                                        const std::string& asset_name,
                                                                        const Type& type);
  static std::shared_ptr<ResBundleLoadOperation> LoadLevelAsync(const std::string& bundle_name,
                                                                const std::string& level_name, bool is_additive);
  /// Waits for the bundle, and then opens the scene within one step. Takes both names in lower case.
  static Steps LoadLevelSync(std::string bundle_name, std::string level_name, bool is_additive);
  /// Requests nothing: null, with a warning, unless the bundle is loaded.
  static std::shared_ptr<EngineObject> LoadAssetSync(const std::string& bundle_name, const std::string& asset_name,
                                                     const Type& type);

  // Releases. No count goes below 1.

  static void UnloadResBundle(const std::string& name);
  static void UnloadResBundleInternal(const std::string& name);
  static void UnloadDependencies(const std::string& name);
  static void UnloadResBundleSelfOnly(const std::string& name) { UnloadResBundleInternal(name); }
  static void UnloadResbundleDependencies(const std::string& name) { UnloadDependencies(name); }

  // Clearing. Assets that were taken from a bundle stay as they are.

  /// Closes every loaded bundle. Pending requests and errors stay.
  static void UnloadAllResBundle();
  /// Forgets the errors.
  static void UnloadResBundleMananger();
  /// Forgets all about these names, pending requests included, without closing a bundle that others hold.
  static void ClearLoadedState(const Names& names);
  /// Closes and forgets a bundle, if `GetLoadedResBundle` gives it.
  static void ClearLoadedBundle(const std::string& name);

 protected:
  void OnFrame() override;

 private:
  static void Track(std::shared_ptr<ResBundleLoadOperation> operation);

  static inline int32_t bundle_missing_times_ = 0;
};

}  // namespace RQFrame
