#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/service/BaseLoader.h"
#include "assets/service/IAssetService.h"
#include "assets/service/LoadScheduler.h"
#include "foundation/routines/Routine.h"

namespace RQFrame {

/// The one implementation of `IAssetService`, under which it registers once its start-up has ended. It merges the
/// requests for an asset, and runs up to 64 at a time. The handles, by bundle, belong to the process.
///
/// Callbacks run in its per-frame updates, and may use the service freely.
class AssetService : public BaseLoader, public IAssetService {
 public:
  using Loaded = std::shared_ptr<LoadedAsset>;

  Steps BindService() override;

  Loaded LoadAssetOfType(const Type& type, const std::string& bundle_path, const std::string& asset_name,
                         AnyAssetCallback callback, bool cacheable) override;
  Loaded LoadAssetOfTypeBackground(const Type& type, const std::string& bundle_path, const std::string& asset_name,
                                   AnyAssetCallback callback) override;
  Loaded LoadAssetOfTypeSync(const Type& type, const std::string& bundle_path, const std::string& asset_name,
                             bool cacheable) override;
  Loaded AddOtherLoadedAssetOfType(const Type& type, std::shared_ptr<EngineObject> object,
                                   const std::string& bundle_path, const std::string& asset_name) override;
  Loaded GetLoadedAsset(const std::string& bundle_path, const std::string& asset_name) override;
  std::shared_ptr<ResBundleLoadRequest> LoadResBundle(const std::string& bundle_path,
                                                      ResBundleLoadCallback callback = nullptr) override;
  void UnloadResBundle(const std::string& bundle_path) override;
  void loadLevel(const std::string& bundle_path, const std::string& level_name) override;
  bool Loading() const override { return state_ == State::LoadingLevel || !scheduler_.IsEmpty(); }
  void SetLoadConcurrency(bool takes_from_queue) override { scheduler_.TakesFromQueue = takes_from_queue; }
  void UnLoadBundleAllAsset(const std::string& bundle_path) override;
  void UnloadUnusedLoadedAsset() override;
  void UnloadUnusedAssetOrBundle() override;
  void ClearCacheAssets() override;
  void RequestUnloadEngineUnusedAsset() override;
  bool AssetUnloading() const override { return is_unloading_; }

  /// Only stored: there are always 64 channels.
  int32_t LoadingChannelNumber = 0;

  void UnLoadResBundle(const std::string& bundle_path) { UnloadResBundle(bundle_path); }
  /// Whether the database knows the bundle.
  bool CheckResBundleExist(const std::string& bundle_path) const;
  /// The bundles with the names of their handles, for a debug view.
  static std::string ToStructString();

  // What a version update calls, in this order, before the databases are read again.

  /// Disposes and forgets every handle, retained or not.
  void UnloadAll();
  /// Closes every bundle, and forgets the table's errors.
  void UnloadResBundleManager();
  /// Drops the requests that wait and the callbacks that are due. Loads in flight go on.
  void UnloadAssetService();

  // The loads by the name of their type. None is cacheable.

  Loaded LoadAssetObject(const std::string& bundle, const std::string& asset, AssetLoadCallback<EngineObject> callback);
  Loaded LoadAssetSceneObject(const std::string& bundle, const std::string& asset,
                              AssetLoadCallback<SceneObject> callback);
  Loaded LoadTextureAsset(const std::string& bundle, const std::string& asset, AssetLoadCallback<Texture2D> callback);
  Loaded LoadTextDataAsset(const std::string& bundle, const std::string& asset, AssetLoadCallback<TextData> callback);
  Loaded LoadSpriteAsset(const std::string& bundle, const std::string& asset, AssetLoadCallback<Sprite> callback);
  Loaded LoadMeshAsset(const std::string& bundle, const std::string& asset, AssetLoadCallback<Mesh> callback);
  Loaded LoadAudioAsset(const std::string& bundle, const std::string& asset, AssetLoadCallback<AudioClip> callback);
  Loaded LoadSpriteAtlasAsset(const std::string& bundle, const std::string& asset,
                              AssetLoadCallback<SpriteAtlas> callback);
  Loaded LoadAssetObjectBackGround(const std::string& bundle, const std::string& asset,
                                   AssetLoadCallback<EngineObject> callback);
  Loaded LoadObjectAssetSync(const std::string& bundle, const std::string& asset);
  Loaded LoadSceneObjectAssetSync(const std::string& bundle, const std::string& asset);
  Loaded LoadTextureAssetSync(const std::string& bundle, const std::string& asset);
  Loaded LoadTextDataAssetSync(const std::string& bundle, const std::string& asset);
  Loaded LoadSpriteAssetSync(const std::string& bundle, const std::string& asset);
  Loaded LoadMeshAssetSync(const std::string& bundle, const std::string& asset);
  Loaded LoadAudioAssetSync(const std::string& bundle, const std::string& asset);
  Loaded LoadSpriteAtlasAssetSync(const std::string& bundle, const std::string& asset);

  /// `NotSupportedError` for a type that is not exactly one of the eight above.
  Loaded LoadTypedAssetObject(const std::string& bundle, const std::string& asset, const Type& type,
                              AssetLoadCallback<EngineObject> callback);

  /// A callback for `T` that passes its arguments on; null for null.
  template <class T>
  static AssetLoadCallback<T> wrapCallback(AssetLoadCallback<EngineObject> callback) {
    return callback;
  }

 protected:
  void OnStarted() override;
  void Update() override;
  void OnLateFrame() override { ExcDelayCallback(); }
  Steps PrapareLevelload() override;

 private:
  /// Channels take new requests only in `LoadingAssets`.
  enum class State { Created, LoadingAssets, LoadingLevel, Unloading };

  Loaded RequestAsset(const Type& type, const std::string& bundle_path, const std::string& asset_name,
                      AnyAssetCallback callback, bool cacheable, LoadScheduler::Place place);
  void CallBackSoon(const Loaded& handle, const Type& type, AnyAssetCallback callback);
  void ExcDelayCallback();

  void AssetLoadingUpdate();
  void levelLoadingUpdate();
  void UnloadUnusedAssetUpdate();
  void StartLoad(size_t channel);
  /// Completes the channel's load if that is done. Gives whether one is still in flight there.
  bool Poll(size_t channel);
  /// Ends when no load is in flight.
  Steps PrapareUnload();

  State state_ = State::Created;
  LoadScheduler scheduler_;
  OrderedMap<const LoadedAsset*, Loaded> delayed_;  // handles that are loaded and have callbacks waiting
  RoutineHandle level_load_;
  std::shared_ptr<Routine> unload_preparation_;
  std::shared_ptr<Operation> unload_operation_;
  bool is_unloading_ = false;
};

}  // namespace RQFrame
