#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/service/IAssetService.h"
#include "foundation/objects/ReleaseList.h"

namespace RQFrame {

class ObjectCache;

/// File extensions of assets.
struct PathExt {
  static constexpr char Template[] = ".template.json";
  static constexpr char Png[] = ".png";
  static constexpr char Jpg[] = ".jpg";
};

/// How most code loads assets: through the registered `IAssetService`, and with someone to own the handle. Before that
/// service is registered, every load and look-up gives null. Main thread only.
///
/// An asset path is a bundle path and an asset name joined by "|". Without a "|" the name counts as empty.
class ResourceUtil {
 public:
  using Loaded = std::shared_ptr<LoadedAsset>;

  // Loads for an owner. The handle is retained and put in the owner's release list; without an owner, that reference is
  // the caller's.

  /// The handle is cacheable.
  template <class T>
  static Loaded LoadAssetToReleaseList(const std::string& bundle_path, const std::string& asset_name,
                                       AssetLoadCallback<T> callback, IReleaseList* owner) {
    return LoadAssetToReleaseList(ClassOf<T>(), bundle_path, asset_name, std::move(callback), owner);
  }
  static Loaded LoadAssetToReleaseList(const Type& type, const std::string& bundle_path, const std::string& asset_name,
                                       AnyAssetCallback callback, IReleaseList* owner);

  /// Inside the call, from a bundle that is loaded already. The handle is not cacheable.
  template <class T>
  static Loaded LoadAssetToReleaseListSync(const std::string& bundle_path, const std::string& asset_name,
                                           IReleaseList* owner) {
    return LoadAssetToReleaseListSync(ClassOf<T>(), bundle_path, asset_name, owner);
  }
  static Loaded LoadAssetToReleaseListSync(const Type& type, const std::string& bundle_path,
                                           const std::string& asset_name, IReleaseList* owner);

  /// `LoadAssetToReleaseList<T>` under a name of its own, called with the two names or with an asset path.
  template <class T>
  struct TypedLoad {
    Loaded operator()(const std::string& bundle_path, const std::string& asset_name, AssetLoadCallback<T> callback,
                      IReleaseList* owner) const {
      return LoadAssetToReleaseList(bundle_path, asset_name, std::move(callback), owner);
    }
    Loaded operator()(const std::string& asset_path, AssetLoadCallback<T> callback, IReleaseList* owner) const {
      const auto [bundle_path, asset_name] = NamesIn(asset_path);
      return LoadAssetToReleaseList(bundle_path, asset_name, std::move(callback), owner);
    }
  };
  static constexpr TypedLoad<EngineObject> LoadAssetToReleaseListObject{};
  static constexpr TypedLoad<SceneObject> LoadAssetToReleaseListSceneObject{};
  static constexpr TypedLoad<Texture2D> LoadTextureAssetToReleaseList{};
  static constexpr TypedLoad<TextData> LoadTextDataAssetToReleaseList{};
  static constexpr TypedLoad<Sprite> LoadSpriteAssetToReleaseList{};
  static constexpr TypedLoad<Mesh> LoadMeshAssetToReleaseList{};

  /// The same for `LoadAssetToReleaseListSync<T>`.
  template <class T>
  struct TypedSyncLoad {
    Loaded operator()(const std::string& bundle_path, const std::string& asset_name, IReleaseList* owner) const {
      return LoadAssetToReleaseListSync<T>(bundle_path, asset_name, owner);
    }
    Loaded operator()(const std::string& asset_path, IReleaseList* owner) const {
      const auto [bundle_path, asset_name] = NamesIn(asset_path);
      return LoadAssetToReleaseListSync<T>(bundle_path, asset_name, owner);
    }
  };
  static constexpr TypedSyncLoad<EngineObject> LoadAssetToReleaseListSyncObject{};
  static constexpr TypedSyncLoad<SceneObject> LoadAssetToReleaseListSyncSceneObject{};
  static constexpr TypedSyncLoad<Texture2D> LoadTextureAssetToReleaseListSync{};
  static constexpr TypedSyncLoad<TextData> LoadTextDataAssetToReleaseListSync{};
  static constexpr TypedSyncLoad<Sprite> LoadSpriteAssetToReleaseListSync{};
  static constexpr TypedSyncLoad<Mesh> LoadMeshAssetToReleaseListSync{};

  // Loads without an owner: the handle is retained by a cache of the last 50.

  static ObjectCache& ResourceCache();

  template <class T>
  static Loaded LoadAssetToCache(const std::string& bundle_path, const std::string& asset_name,
                                 AssetLoadCallback<T> callback) {
    IAssetService* service = Services::GetAssetService();
    return service ? Cached(service->LoadAsset(bundle_path, asset_name, std::move(callback), true)) : nullptr;
  }
  static Loaded LoadAssetToCache(const std::string& bundle_path, const std::string& asset_name,
                                 AssetLoadCallback<EngineObject> callback);
  static Loaded LoadSpriteAssetToCache(const std::string& bundle_path, const std::string& asset_name,
                                       AssetLoadCallback<Sprite> callback);
  static Loaded LoadTextureAssetToCache(const std::string& bundle_path, const std::string& asset_name,
                                        AssetLoadCallback<Texture> callback);
  static Loaded LoadAssetToCacheSync(const std::string& bundle_path, const std::string& asset_name);
  static void RemoveAssetFromCache(const Loaded& handle);

  // Look-ups, which load nothing.

  static Loaded GetAssetByPathAndNameObject(const std::string& bundle_path, const std::string& asset_name);
  static Loaded GetAssetByPathAndNameObject(const std::string& asset_path);
  template <class T = EngineObject>
  static Loaded GetAssetByPathAndName(const std::string& bundle_path, const std::string& asset_name) {
    return GetAssetByPathAndNameObject(bundle_path, asset_name);
  }
  /// A handle that is not loaded yet gives an error line and null.
  template <class T>
  static std::shared_ptr<T> GetAsset(const std::string& bundle_path, const std::string& asset_name) {
    return Cast<T>(GetLoadedObject(bundle_path, asset_name));
  }

  /// The parts between the "|", empty ones included.
  static std::vector<std::string> SplitPathAndName(std::string_view asset_path);

  // Bundles.

  /// Whether the database knows it.
  static bool isResBundleExist(const std::string& bundle_path);
  /// Also sets the count of a loaded bundle to 10.
  static bool isResBundleLoaded(const std::string& bundle_path);
  /// Compares with the database, not with the file. A mismatch is logged.
  static bool VerifyResBundleCRC(const std::string& bundle_name, uint32_t verify_crc);

  /// Loads a bundle and calls back with the first of these that it has, or with null: the template `asset_name`, which
  /// `container` then owns; the sprite `sprite_name` of the picture `image_name`; without a sprite name, that picture's
  /// texture. `callback_download` follows when the bundle did not load, or has another CRC than a `verify_crc` but 0.
  ///
  /// A `container` that is no `Object` must outlive the load.
  static void LoadAsset(const std::string& bundle_name, IReleaseList* container,
                        Delegate<void(const std::shared_ptr<EngineObject>& result)> callback,
                        const std::string& asset_name, const std::string& image_name = "",
                        const std::string& sprite_name = "", Action callback_download = nullptr,
                        uint32_t verify_crc = 0);

 private:
  static std::pair<std::string, std::string> NamesIn(const std::string& asset_path);
  static Loaded Cached(Loaded handle);
  static std::shared_ptr<EngineObject> GetLoadedObject(const std::string& bundle_path, const std::string& asset_name);
};

}  // namespace RQFrame
