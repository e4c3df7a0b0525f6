#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "engine/app/Application.h"
#include "foundation/services/ServiceBehaviour.h"

namespace RQFrame {

/// The base of the asset service: what must happen before the first load, and the loads that need no handle.
class BaseLoader : public ServiceBehaviour {
 public:
  /// "/vivaVived/": between a root and the platform's folder.
  static std::string kResBundlesPath();
  /// Nothing for a platform without bundles.
  static std::optional<std::string> GetPlatformFolderForResBundles(RuntimePlatform platform = Application::Platform());
  /// The package's root, for the HTTP service.
  static std::string GetRelativePath();

  /// The cache files that the package ships, by CRC name; nothing until their list has been read.
  static inline std::optional<std::unordered_set<std::string>> BundlesInPkg;
  static bool ExistsInPkgBundle(const std::string& path) { return BundlesInPkg && BundlesInPkg->contains(path); }
  /// Reads that list. A failure is logged.
  static Steps InitPkgBundleCfg();

  /// Reads the package's database and starts the gateway race. In micro-package mode it then waits for the remote
  /// version and that version's database. Last come the manifests. It waits for as long as it takes.
  Steps InitializeAssetService();

  /// Downloads a resource database, every two seconds until a sound one has been written to `save_path`.
  static Steps GetRequestBytes(std::string url, std::string save_path);

  /// Loads a template through the bundle table, and makes one copy of it.
  Steps Load(std::string bundle_path, std::string asset_name);
  /// Runs `PrapareLevelload`, loads the scene and releases its bundle.
  Steps LoadLevel(std::string bundle_path, std::string level_name, bool is_additive, bool is_async);

 protected:
  void OnFrame() override { Update(); }
  virtual void Update() {}
  virtual Steps PrapareLevelload() { co_return; }
};

}  // namespace RQFrame
