#pragma once

#include <memory>
#include <string>

#include "assets/handles/AssetLoadRequest.h"

// The requests for a bundle as a whole. They come from a pool, to which `Dispose` returns them.

namespace Engine {
class Bundle;
}

namespace RQFrame {

class LoadedBundleAsset;

/// Gets the bundle's path, or "Error" when the bundle did not load.
using ResBundleLoadCallback = Delegate<void(const std::string& result)>;

/// What the two bundle requests share.
class PooledBundleRequest : public AssetLoadRequest {
 public:
  /// Each is called once, and then forgotten.
  Multicast<void(const std::string& result)> CB;

  /// A disposed request may still stand in the service's queue, and after its reuse even twice.
  bool IsWithdrawn() const override { return !is_wanted_; }

  void OnLoadFailed() override { Finish(false); }
  void Dispose() override;

 protected:
  void Begin(std::string bundle_path, std::string asset_name);
  virtual void Finish(bool has_loaded);
  virtual void ReturnToPool() = 0;

 private:
  bool is_wanted_ = false;
  bool is_disposed_ = false;
};

/// Loads a bundle and its dependencies, and no asset.
class ResBundleLoadRequest : public PooledBundleRequest {
 public:
  static std::shared_ptr<ResBundleLoadRequest> FromPool();

  /// Null unless the load has succeeded.
  std::shared_ptr<Bundle> AB;

  void SetUp(std::string bundle_path, std::string asset_name = "");
  void OnLoadSuccessful() override;

 protected:
  void Finish(bool has_loaded) override;
  void ReturnToPool() override;
};

/// Loads every asset of a bundle into a `LoadedBundleAsset`. It never counts as `Done`.
class ResBundleLoadAllRequest : public PooledBundleRequest {
 public:
  static std::shared_ptr<ResBundleLoadAllRequest> FromPool();

  void SetUp(std::string bundle_path, std::string asset_name, std::shared_ptr<LoadedBundleAsset> result);
  std::shared_ptr<ResBundleLoadAssetOperation> RequestLoad() override;
  void OnLoadSuccessful() override;

 protected:
  void ReturnToPool() override;

 private:
  std::shared_ptr<LoadedBundleAsset> result_;
};

}  // namespace RQFrame
