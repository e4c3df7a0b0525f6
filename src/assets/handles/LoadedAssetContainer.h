#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/handles/LoadedAsset.h"

namespace RQFrame {

class AssetCache;

/// The handles of one bundle, in order of creation. Each handle that it makes or finds is offered to the one asset
/// cache that all containers share. It changes no counts itself. Main thread only.
class LoadedAssetContainer : public RQObject {
 public:
  using Handles = std::vector<std::shared_ptr<LoadedAsset>>;

  static AssetCache& assetCache();
  static void ClearAssetCache();
  /// For when the graphics level is lowered; there is nothing that it needs to do.
  static void ReduceAssetCache() {}

  LoadedAssetContainer() = default;
  explicit LoadedAssetContainer(std::string bundle_path) : ResBundlePath(std::move(bundle_path)) {}

  std::string ResBundlePath;

  int Count() const { return static_cast<int>(handles_.size()); }
  /// The list itself: copy it before loading or unloading anything.
  const Handles& GetAllAsset() const { return handles_; }
  bool Contains(const std::string& name) const { return FindExactly(name) != nullptr; }

  /// The first handle of exactly that name; else, with an error line, the first that differs only in case; else null.
  std::shared_ptr<LoadedAsset> GetLoaedAsset(const std::string& name);
  /// Appends a handle, whether or not there is one of that name.
  std::shared_ptr<LoadedAsset> NewLoaedAsset(std::string bundle_path, std::string name, bool cacheable,
                                             std::shared_ptr<EngineObject> object = nullptr);

  /// These two pass over what is not there, and do not dispose the handle.
  void RemoveLoadedAsset(const std::string& name);
  void RemoveLoadedAsset(int index);
  /// Removes and disposes the handles with a `RefCount` of 0, but for the newest `persist_count` of them.
  void UnloadUnusedAsset(int persist_count);
  /// Removes and strips the handles that are not alive.
  void RemoveDisposedAssets();

  /// Disposes and removes every handle. The container can still be used.
  void Dispose() override;

  /// "..." and the last `max_length` characters of a longer path.
  std::string GetShortBundlePath(int max_length) const;
  std::string ToString() const override;

 private:
  const Handles& Namesakes(const std::string& name) const;
  std::shared_ptr<LoadedAsset> FindExactly(const std::string& name) const;
  void Unindex(const std::shared_ptr<LoadedAsset>& handle);
  /// Offers `goes` each handle, the newest first, and gives those that it chose, in that order.
  Handles TakeOut(const std::function<bool(const LoadedAsset&)>& goes);

  Handles handles_;
  std::unordered_map<std::string, Handles> by_lower_name_;
};

}  // namespace RQFrame
