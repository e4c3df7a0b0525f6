#pragma once

#include <memory>
#include <string>

#include "assets/handles/LoadedAsset.h"
#include "assets/handles/ResBundleLoadRequest.h"
#include "foundation/services/Services.h"

namespace RQFrame {

/// How assets and scenes are loaded from bundles; `Services::GetAssetService()` gives it. Most code goes through
/// `ResourceUtil`, which also retains the handles. Main thread only.
///
/// A load gives the asset's one handle at once, and calls back later, also when the asset is loaded already. An empty
/// path or name is logged, gives no handle, and is the only case in which a callback runs inside the call.
class IAssetService : public IService {
 public:
  /// `cacheable` counts only when this call makes the handle.
  template <class T>
  std::shared_ptr<LoadedAsset> LoadAsset(const std::string& bundle_path, const std::string& asset_name,
                                         AssetLoadCallback<T> callback = nullptr, bool cacheable = false) {
    return LoadAssetOfType(ClassOf<T>(), bundle_path, asset_name, std::move(callback), cacheable);
  }
  /// Loads on one of six channels, when the queue leaves that idle. A `LoadAsset` of the same asset promotes it.
  template <class T>
  std::shared_ptr<LoadedAsset> LoadAssetBackground(const std::string& bundle_path, const std::string& asset_name,
                                                   AssetLoadCallback<T> callback = nullptr) {
    return LoadAssetOfTypeBackground(ClassOf<T>(), bundle_path, asset_name, std::move(callback));
  }
  /// Loads inside the call, but only from a bundle that is loaded already; else the handle stays empty.
  template <class T>
  std::shared_ptr<LoadedAsset> LoadAssetSync(const std::string& bundle_path, const std::string& asset_name,
                                             bool cacheable = false) {
    return LoadAssetOfTypeSync(ClassOf<T>(), bundle_path, asset_name, cacheable);
  }
  /// Makes an object from elsewhere the asset of that name, unless one is loaded.
  template <class T>
  std::shared_ptr<LoadedAsset> AddOtherLoadedAsset(std::shared_ptr<T> object, const std::string& bundle_path,
                                                   const std::string& asset_name) {
    return AddOtherLoadedAssetOfType(ClassOf<T>(), std::move(object), bundle_path, asset_name);
  }

  // The same four for a type that is known only at run time.

  virtual std::shared_ptr<LoadedAsset> LoadAssetOfType(const Type& type, const std::string& bundle_path,
                                                       const std::string& asset_name, AnyAssetCallback callback,
                                                       bool cacheable) = 0;
  virtual std::shared_ptr<LoadedAsset> LoadAssetOfTypeBackground(const Type& type, const std::string& bundle_path,
                                                                 const std::string& asset_name,
                                                                 AnyAssetCallback callback) = 0;
  virtual std::shared_ptr<LoadedAsset> LoadAssetOfTypeSync(const Type& type, const std::string& bundle_path,
                                                           const std::string& asset_name, bool cacheable) = 0;
  virtual std::shared_ptr<LoadedAsset> AddOtherLoadedAssetOfType(const Type& type, std::shared_ptr<EngineObject> object,
                                                                 const std::string& bundle_path,
                                                                 const std::string& asset_name) = 0;

  /// The handle, loaded or not; null when there is none.
  virtual std::shared_ptr<LoadedAsset> GetLoadedAsset(const std::string& bundle_path,
                                                      const std::string& asset_name) = 0;

  /// Loads a bundle and its dependencies. Disposing the request cancels the callback and returns it to its pool.
  virtual std::shared_ptr<ResBundleLoadRequest> LoadResBundle(const std::string& bundle_path,
                                                              ResBundleLoadCallback callback = nullptr) = 0;
  /// Lowers the bundle's count in the table, which closes nothing.
  virtual void UnloadResBundle(const std::string& bundle_path) = 0;

  /// Lets the loads in flight finish, and then replaces the open scenes; no other load starts meanwhile. During another
  /// level load it is logged and ignored.
  virtual void loadLevel(const std::string& bundle_path, const std::string& level_name) = 0;

  /// Whether a request waits or runs, or a level loads.
  virtual bool Loading() const = 0;
  /// While false, only background loads start.
  virtual void SetLoadConcurrency(bool takes_from_queue) = 0;

  /// Disposes every handle of a bundle.
  virtual void UnLoadBundleAllAsset(const std::string& bundle_path) = 0;
  /// Disposes and forgets every handle that nobody has retained.
  virtual void UnloadUnusedLoadedAsset() = 0;
  /// The same; then forgets the other disposed handles, and releases the bundles that have none left.
  virtual void UnloadUnusedAssetOrBundle() = 0;
  virtual void ClearCacheAssets() = 0;

  /// Lets the loads in flight finish, and then has the engine free the assets that nothing holds. During a level load
  /// or another unload it is logged and ignored.
  virtual void RequestUnloadEngineUnusedAsset() = 0;
  virtual bool AssetUnloading() const = 0;
};

}  // namespace RQFrame
