#pragma once

#include <memory>
#include <string>

#include "assets/handles/AssetLoadRequest.h"
#include "foundation/objects/RQObject.h"

namespace RQFrame {

struct RQAssetDesc;

/// What every load gives at once, and fills with the asset later: one handle for each bundle path and asset name,
/// shared by all who ask. A new handle has a `RefCount` of 0, so whoever keeps it retains it. Disposing it drops the
/// callbacks that still wait and lets go of the asset; asking for the asset again revives it. Main thread only.
class LoadedAsset final : public RQObject {
 public:
  LoadedAsset() = default;
  LoadedAsset(std::string bundle_path, std::string name, bool cacheable);

  const std::string BundlePath;
  const std::string AssetName;
  /// Whether the asset cache may retain the handle.
  bool cacheable = false;
  /// False from `Dispose` until `Reset`, whereas `IsDisposed` stays.
  bool isAlive = true;
  /// When the asset cache last saw it, in real seconds since the start.
  float visitTime = 0.0f;
  /// In bytes; 0 until `GetInfo` has measured it.
  int32_t MemorySize = 0;
  /// The request that fills or has filled it.
  std::shared_ptr<AssetLoadRequest> LoadRequest;

  bool IsLoaded() const { return IsAlive(asset_); }
  /// Null while there is no asset, and once the engine has destroyed it.
  std::shared_ptr<EngineObject> GetAssetObject() const { return IsLoaded() ? asset_ : nullptr; }
  template <class T>
  std::shared_ptr<T> GetAsset() const {
    return Cast<T>(GetAssetObject());
  }
  void SetAsset(std::shared_ptr<EngineObject> asset) { asset_ = std::move(asset); }

  /// The asset that `Dispose` let go of, for as long as it exists.
  std::shared_ptr<EngineObject> ReleasedAsset() const;
  /// What the package's database says of the asset, or null.
  std::shared_ptr<RQAssetDesc> AssetDesc();

  /// Withdraws a callback that waits, if the request is one for exactly a `T`.
  template <class T>
  void CancelCallback(const AssetLoadCallback<T>& callback) {
    if (LoadRequest && LoadRequest->AssetType == &ClassOf<T>()) LoadRequest->RemoveObjectCallback(callback);
  }

  void Reset() { isAlive = true; }
  void Dispose() override;
  /// Forgets the asset, even weakly, and the request.
  void Strip();

  /// A line for memory reports: "LoginPanel(12K)@ui/logo.png".
  std::string GetInfo();
  std::string ToString() const override;

 private:
  friend class AssetCache;

  std::shared_ptr<EngineObject> asset_;
  std::weak_ptr<EngineObject> released_asset_;
  std::shared_ptr<RQAssetDesc> asset_desc_;
  Action on_next_disposal_;  // for the asset cache
};

}  // namespace RQFrame
