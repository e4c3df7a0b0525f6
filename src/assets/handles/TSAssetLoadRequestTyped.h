#pragma once

#include <memory>
#include <vector>

#include "assets/handles/AssetLoadRequest.h"

namespace RQFrame {

/// The request for one asset of one type. It fills a handle, which owns it, and carries the callers' callbacks; those
/// may be of any type. It holds its bundle in the table until it completes, and the bundle's dependencies until it is
/// disposed. It can be queued again at any time after that.
class TSAssetLoadRequestTyped : public AssetLoadRequest {
 public:
  /// A new request that has become the handle's.
  static std::shared_ptr<TSAssetLoadRequestTyped> SetUp(const std::shared_ptr<LoadedAsset>& handle, const Type& type);

  /// The handle that it fills, while that exists.
  std::shared_ptr<LoadedAsset> Asset() const { return asset_.lock(); }
  /// Makes the request that handle's, and no other's.
  void SetAsset(const std::shared_ptr<LoadedAsset>& handle);

  AnyAssetCallback AddObjectCallback(AnyAssetCallback callback) override;
  void RemoveObjectCallback(const AnyAssetCallback& token) override;

  void OnLoadSuccessful() override;
  void OnLoadFailed() override;
  /// In order of addition, each once. What one throws is logged; one that is added meanwhile waits for the next call.
  void DoDoneAction() override;
  /// Drops the waiting callbacks, which is how an owner cancels its load.
  void Dispose() override;

  /// Gives up the hold on the bundle itself.
  void UnloadResbundle();

 private:
  std::shared_ptr<EngineObject> LoadFromOpenBundle() const;
  void ReleaseDependencies();

  std::weak_ptr<LoadedAsset> asset_;
  std::vector<AnyAssetCallback> callbacks_;
  bool holds_dependencies_ = false;
};

}  // namespace RQFrame
