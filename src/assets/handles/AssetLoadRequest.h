#pragma once

#include <memory>
#include <string>

#include "assets/handles/AnyAssetCallback.h"

namespace RQFrame {

class ResBundleLoadAssetOperation;

/// One load as the asset service queues it, runs it in a channel and completes it. Main thread only.
class AssetLoadRequest : public Object {
 public:
  std::string ResBundlePath;
  /// Empty when only the bundle is wanted.
  std::string AssetName;
  const Type* AssetType = &ClassOf<EngineObject>();
  /// The operation in flight.
  std::shared_ptr<ResBundleLoadAssetOperation> mLoadOperation;

  void SetUp(std::string bundle_path, std::string asset_name, const Type& asset_type);

  /// It has completed, with or without success, and has not been disposed since.
  bool Done() const { return is_done_; }
  /// The service passes over a request that nobody waits for any more.
  virtual bool IsWithdrawn() const { return false; }

  /// Gives the token for `RemoveObjectCallback`. Both throw `NotSupportedError` unless the request is for one asset.
  virtual AnyAssetCallback AddObjectCallback(AnyAssetCallback callback);
  virtual void RemoveObjectCallback(const AnyAssetCallback& token);
  template <class T>
  AnyAssetCallback AddCallback(AssetLoadCallback<T> callback) {
    return AddObjectCallback(std::move(callback));
  }

  /// Asks the bundle table for the operation. Null means that the load cannot start.
  virtual std::shared_ptr<ResBundleLoadAssetOperation> RequestLoad();
  /// `mLoadOperation` is done, though perhaps without a result.
  virtual void OnLoadSuccessful() {}
  /// The load could not start.
  virtual void OnLoadFailed() {}
  /// Calls the callbacks that are waiting.
  virtual void DoDoneAction() {}
  virtual void RequestUnloadResbundle() {}
  virtual void Dispose() {}

 protected:
  void SetDone(bool done) { is_done_ = done; }

 private:
  bool is_done_ = false;
};

}  // namespace RQFrame
