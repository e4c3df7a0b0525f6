/*
 * Passes asset requests to the registered asset service and settles who holds the reference to a
 * loaded handle: an owner's release list or a process-wide cache. Loads for an owner go through
 * `Owned`, cached ones through `Cached`. `LoadAsset` works in two steps: it asks for the bundle,
 * keeps the details in a `CompositeLoad`, and picks the object in `Finish` once the bundle
 * arrives. The other functions split asset paths, look up handles and check bundles.
 */
#include "assets/ResourceUtil.h"

#include "assets/bundles/ResBundleManager.h"
#include "assets/caches/ObjectCache.h"
#include "assets/database/RQAssetDatabase.h"
#include "assets/service/AssetService.h"
#include "base/ProcessWide.h"
#include "base/text/Text.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

using Loaded = ResourceUtil::Loaded;

constexpr int kCacheCapacity = 50;
constexpr int32_t kCountOfProbedBundle = 10;

struct SharedResourceCache {
  std::shared_ptr<ObjectCache> Cache = New<ObjectCache>(kCacheCapacity);
};

// A null handle passes through before anything is retained. Otherwise the reference is counted
// first, so the list receives a handle that it can later release.
Loaded Owned(Loaded handle, IReleaseList* owner) {
  if (!handle) return nullptr;
  ExtendRefCount::Retain(handle);
  ExtendReleaseList::addToReleaseList(owner, handle);
  return handle;
}

/// One `ResourceUtil::LoadAsset`, between the call and the arrival of its bundle.
struct CompositeLoad {
  std::string BundleName;
  IReleaseList* Container;
  /// Says whether the container is still there.
  CallbackTarget ContainerLife;
  Delegate<void(const std::shared_ptr<EngineObject>&)> Callback;
  std::string AssetName;
  std::string ImageName;
  std::string SpriteName;
  Action CallbackDownload;
  uint32_t VerifyCrc;

  void Finish(const std::shared_ptr<Bundle>& bundle) const {
    // The checksum is looked up only for a bundle that did load, and 0 skips it.
    const bool is_usable = bundle && (VerifyCrc == 0 || ResourceUtil::VerifyResBundleCRC(BundleName, VerifyCrc));
    const auto result = is_usable ? Pick(*bundle) : nullptr;
    // Runs on failure too, with null, and before `CallbackDownload`, so the caller has the result
    // before a download is asked for.
    if (Callback) Callback(result);
    // The second value logged is true when there is no download callback.
    Log::InfoToFile(Concat("ResourceUtil LoadAsset needDownload: ", !is_usable, "|", !CallbackDownload));
    if (!is_usable && CallbackDownload) CallbackDownload();
  }

  std::shared_ptr<EngineObject> Pick(Bundle& bundle) const {
    const Loaded handle =
        AssetName.empty() ? nullptr : Services::GetAssetService()->LoadAssetSync<SceneObject>(BundleName, AssetName);
    if (!handle) {
      Log::Error(Concat("ResourceUtil LoadAsset failed bundlePath:", BundleName, " assetName:", AssetName));
      return nullptr;
    }
    // The container may have gone while the bundle was loading. Its pointer must not be used then,
    // so the handle is neither retained nor listed.
    if (ContainerLife.CanBeCalled()) Owned(handle, Container);
    if (auto original = handle->GetAsset<SceneObject>()) return original;
    return ImageName.empty() ? nullptr : PickImage(bundle.LoadAssetWithSubAssets(ImageName));
  }

  std::shared_ptr<EngineObject> PickImage(const LoadedObjects& assets) const {
    // Without a sprite name only the first object counts, and it must be a `Texture2D` to be
    // returned.
    if (SpriteName.empty()) return assets.empty() ? nullptr : Cast<Texture2D>(assets.front());
    for (const auto& asset : assets) {
      // The name alone does not settle it, as an object of another kind may share it; the cast
      // lets only a `Sprite` through.
      if (asset->Name() == SpriteName && Cast<Sprite>(asset)) return asset;
    }
    return nullptr;
  }
};

}  // namespace

Loaded ResourceUtil::LoadAssetToReleaseList(const Type& type, const std::string& bundle_path,
                                            const std::string& asset_name, AnyAssetCallback callback,
                                            IReleaseList* owner) {
  IAssetService* service = Services::GetAssetService();
  // The callback is not called in this case, so the null result is the only sign of it.
  if (!service) return nullptr;
  return Owned(service->LoadAssetOfType(type, bundle_path, asset_name, std::move(callback), true), owner);
}

Loaded ResourceUtil::LoadAssetToReleaseListSync(const Type& type, const std::string& bundle_path,
                                                const std::string& asset_name, IReleaseList* owner) {
  IAssetService* service = Services::GetAssetService();
  // The last argument says whether the handle is cacheable: false here, true in the asynchronous
  // load.
  return service ? Owned(service->LoadAssetOfTypeSync(type, bundle_path, asset_name, false), owner) : nullptr;
}

ObjectCache& ResourceUtil::ResourceCache() { return *ProcessWide<SharedResourceCache>().Cache; }

Loaded ResourceUtil::LoadAssetToCache(const std::string& bundle_path, const std::string& asset_name,
                                      AssetLoadCallback<EngineObject> callback) {
  return LoadAssetToCache<EngineObject>(bundle_path, asset_name, std::move(callback));
}

Loaded ResourceUtil::LoadSpriteAssetToCache(const std::string& bundle_path, const std::string& asset_name,
                                            AssetLoadCallback<Sprite> callback) {
  return LoadAssetToCache<Sprite>(bundle_path, asset_name, std::move(callback));
}

Loaded ResourceUtil::LoadTextureAssetToCache(const std::string& bundle_path, const std::string& asset_name,
                                             AssetLoadCallback<Texture> callback) {
  return LoadAssetToCache<Texture>(bundle_path, asset_name, std::move(callback));
}

Loaded ResourceUtil::LoadAssetToCacheSync(const std::string& bundle_path, const std::string& asset_name) {
  IAssetService* service = Services::GetAssetService();
  return service ? Cached(service->LoadAssetSync<EngineObject>(bundle_path, asset_name)) : nullptr;
}

void ResourceUtil::RemoveAssetFromCache(const Loaded& handle) { ResourceCache().removeFromCache(handle); }

// Hands the same handle back, so that a load can be wrapped in one expression.
Loaded ResourceUtil::Cached(Loaded handle) {
  ResourceCache().AddToCache(handle);
  return handle;
}

Loaded ResourceUtil::GetAssetByPathAndNameObject(const std::string& bundle_path, const std::string& asset_name) {
  IAssetService* service = Services::GetAssetService();
  return service ? service->GetLoadedAsset(bundle_path, asset_name) : nullptr;
}

Loaded ResourceUtil::GetAssetByPathAndNameObject(const std::string& asset_path) {
  const auto [bundle_path, asset_name] = NamesIn(asset_path);
  return GetAssetByPathAndNameObject(bundle_path, asset_name);
}

std::shared_ptr<EngineObject> ResourceUtil::GetLoadedObject(const std::string& bundle_path,
                                                            const std::string& asset_name) {
  const Loaded handle = GetAssetByPathAndNameObject(bundle_path, asset_name);
  if (!handle) return nullptr;
  // This only logs; what the handle holds at this point is still returned.
  if (!handle->IsLoaded()) Log::Error(Format("{0}|{1}, is not loaded.", bundle_path, asset_name));
  return handle->GetAssetObject();
}

std::vector<std::string> ResourceUtil::SplitPathAndName(std::string_view asset_path) { return Split(asset_path, '|'); }

std::pair<std::string, std::string> ResourceUtil::NamesIn(const std::string& asset_path) {
  std::vector<std::string> parts = SplitPathAndName(asset_path);
  // Pads or cuts to two parts so that both reads below are in range: "a" gives "a" and an empty
  // name, "a|b|c" gives "a" and "b".
  parts.resize(2);
  return {parts[0], parts[1]};
}

bool ResourceUtil::isResBundleExist(const std::string& bundle_path) {
  // The check needs the concrete class, so another kind of `IAssetService` gives false, just like
  // a missing one.
  const auto* service = Cast<AssetService>(Services::GetAssetService());
  return service && service->CheckResBundleExist(bundle_path);
}

bool ResourceUtil::isResBundleLoaded(const std::string& bundle_path) {
  const auto loaded = ResBundleManager::GetLoadedResBundle(bundle_path);
  // Asking changes the bundle: its count is overwritten, whatever it was, and not added to.
  if (loaded) loaded->m_ReferencedCount = kCountOfProbedBundle;
  return loaded != nullptr;
}

bool ResourceUtil::VerifyResBundleCRC(const std::string& bundle_name, uint32_t verify_crc) {
  const uint32_t local = RQAssetDatabase::Instance()->GetResBundleCRC(bundle_name, BundleLocation::Auto);
  if (local == verify_crc) return true;
  Log::InfoToFile(Concat("ResourceUtil.VerifyResBundleCRC CRC校验失败：", bundle_name, "|localCrc: ", local,
                         " |destCrc: ", verify_crc));
  return false;
}

void ResourceUtil::LoadAsset(const std::string& bundle_name, IReleaseList* container,
                             Delegate<void(const std::shared_ptr<EngineObject>&)> callback,
                             const std::string& asset_name, const std::string& image_name,
                             const std::string& sprite_name, Action callback_download, uint32_t verify_crc) {
  auto* service = Cast<AssetService>(Services::GetAssetService());
  // Neither callback runs in this case.
  if (!service) return;

  // An `Object` can be watched weakly, which lets `Pick` find out whether the container still
  // exists when the bundle arrives.
  Object* owner = Cast<Object>(container);
  const CompositeLoad load{.BundleName = bundle_name,
                           .Container = container,
                           .ContainerLife = owner ? CallbackTarget::Weakly(*owner) : CallbackTarget(),
                           .Callback = std::move(callback),
                           .AssetName = asset_name,
                           .ImageName = image_name,
                           .SpriteName = sprite_name,
                           .CallbackDownload = std::move(callback_download),
                           .VerifyCrc = verify_crc};
  const auto request = service->LoadResBundle(bundle_name);
  // The lambda takes the request as a raw pointer, because a shared one stored in the request's
  // own `CB` would keep the request alive through itself. `load` is copied in, as the local may be
  // gone when the bundle arrives, and `AB` is read only then.
  request->CB += BindWeak(request, [load, request = request.get()](const std::string&) { load.Finish(request->AB); });
}

}  // namespace RQFrame
