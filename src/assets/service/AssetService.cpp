// The asset service's handles and requests. What it does each frame is in AssetServiceFrames.cpp.

#include "assets/service/AssetService.h"

#include "assets/bundles/ResBundleManager.h"
#include "assets/handles/LoadedAssetContainer.h"
#include "assets/handles/TSAssetLoadRequestTyped.h"
#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

using Loaded = AssetService::Loaded;
using Place = LoadScheduler::Place;

constexpr int kPathLengthInReport = 40;

// A type of its own rather than an alias, so that the type handed to ProcessWide stands for this
// table alone. No service object owns the table, and every function here reaches it through
// Containers().
struct ContainerTable : OrderedMap<std::string, std::shared_ptr<LoadedAssetContainer>> {};

ContainerTable& Containers() { return ProcessWide<ContainerTable>(); }

// Makes the container on first use, so a mere question about a bundle would leave an entry behind.
// Callers that only look, such as GetLoadedAsset, therefore ask contains first. The reference is
// good only while the table keeps the entry, which UnloadUnusedAssetOrBundle and UnloadAll take
// out.
LoadedAssetContainer& ContainerOf(const std::string& bundle_path) {
  auto& container = Containers()[bundle_path];
  if (!container) container = New<LoadedAssetContainer>(bundle_path);
  return *container;
}

bool CheckNames(const std::string& bundle_path, const std::string& asset_name) {
  const bool are_given = !bundle_path.empty() && !asset_name.empty();
  if (!are_given) Log::Error(Format(" load asset bundle path {0} error {1}", bundle_path, asset_name));
  return are_given;
}

struct ObtainedHandle {
  Loaded Handle;
  /// A new handle never counts as loaded, even when the cache has given it a recycled asset.
  bool WasLoaded;
};

/// Revives the asset's handle, or makes one.
ObtainedHandle CheckLoadedAsset(const std::string& bundle_path, const std::string& asset_name, bool cacheable) {
  LoadedAssetContainer& container = ContainerOf(bundle_path);
  const Loaded found = container.GetLoaedAsset(asset_name);
  // A miss gives false whatever NewLoaedAsset has put into the handle. The cacheable argument
  // counts only here; a handle that is found is not changed by it.
  if (!found) return {container.NewLoaedAsset(bundle_path, asset_name, cacheable), false};
  // Reset goes before the IsLoaded reading, so that the flag describes the handle in the state in
  // which the caller gets it.
  found->Reset();
  return {found, found->IsLoaded()};
}

/// The line for joining, under another type, a request that is `pending` or else left over on its handle.
std::string TypeMismatchLine(const LoadScheduler::Pending& pending, Place wanted, const std::string& bundle_path,
                             const std::string& asset_name) {
  const std::string names = bundle_path + " name:" + asset_name;
  if (!pending.Found || wanted == Place::Background) return " load asset type error....  path:" + names;
  // Only a queue request that meets one pending in the background gets the line without names. In
  // the other cases the line ends like "path:ui/main name:Icon" for bundle ui/main and asset Icon.
  return pending.Where == Place::Background ? " load asset type error.... "
                                            : " load asset type error.... path:" + names;
}

}  // namespace

RQ_CLASS(AssetService, BaseLoader).Property("Loading", &AssetService::Loading);

IAssetService* Services::GetAssetService() { return GetService<IAssetService>(); }

void Services::UnloadAllAssetService() {
  // UnloadAll is no part of the interface, so the registered service must be cast to its class
  // first.
  auto* service = Cast<AssetService>(GetAssetService());
  if (!service) throw NullReferenceError("the asset service is not registered");
  service->UnloadAll();
}

Steps AssetService::BindService() {
  // This must stay ahead of AddService: whoever gets the service by its interface may request an
  // asset at once, which needs the database and the bundle paths that the start-up sets.
  co_yield InitializeAssetService();
  Services::AddService<IAssetService>(this);
}

Loaded AssetService::LoadAssetOfType(const Type& type, const std::string& bundle_path, const std::string& asset_name,
                                     AnyAssetCallback callback, bool cacheable) {
  return RequestAsset(type, bundle_path, asset_name, std::move(callback), cacheable, Place::Queue);
}

Loaded AssetService::LoadAssetOfTypeBackground(const Type& type, const std::string& bundle_path,
                                               const std::string& asset_name, AnyAssetCallback callback) {
  return RequestAsset(type, bundle_path, asset_name, std::move(callback), false, Place::Background);
}

// Joins a pending request for the asset, or starts one. If two callers ask for the same asset
// before it has arrived, the second gets the first one's handle, its callback is added to the same
// request, and nothing is added to the scheduler. The handle returned may still be without its
// asset.
Loaded AssetService::RequestAsset(const Type& type, const std::string& bundle_path, const std::string& asset_name,
                                  AnyAssetCallback callback, bool cacheable, Place place) {
  if (!CheckNames(bundle_path, asset_name)) {
    callback(nullptr, "path empty");
    return nullptr;
  }
  const auto [handle, was_loaded] = CheckLoadedAsset(bundle_path, asset_name, cacheable);
  // The callback is put off even though the asset is there, so that the caller holds the returned
  // handle before its callback runs, as with a real load.
  if (was_loaded) {
    if (callback) CallBackSoon(handle, type, std::move(callback));
    return handle;
  }

  // By the handle's name, so that a caller who has the case wrong joins the same request.
  const LoadScheduler::Pending pending = scheduler_.Find(bundle_path, handle->AssetName);
  // The pending request comes first, because it may belong to an older handle than this one. Next
  // comes a request left over on the handle, and a new one is made only if neither is of the typed
  // class.
  auto request = Cast<TSAssetLoadRequestTyped>(pending.Found ? pending.Found : handle->LoadRequest);
  if (!request) request = TSAssetLoadRequestTyped::SetUp(handle, type);
  // Types are compared by address. A mismatch is only logged: if a Texture2D is pending and a
  // Sprite is asked for, the load goes on as a Texture2D and the second callback joins it.
  if (request->AssetType != &type) Log::Error(TypeMismatchLine(pending, place, bundle_path, asset_name));
  // A pending request may have been made for a handle that has been trimmed since.
  request->SetAsset(handle);
  request->AddObjectCallback(std::move(callback));

  // A pending request keeps its place, except that a queue caller pulls it out of the background.
  // A background caller does not move a queued request back.
  if (!pending.Found) {
    scheduler_.Add(request, place);
  } else if (pending.Where == Place::Background && place == Place::Queue) {
    scheduler_.Promote(*request);
  }
  return handle;
}

void AssetService::CallBackSoon(const Loaded& handle, const Type& type, AnyAssetCallback callback) {
  // A handle that the cache has refilled has none. This one is never queued; it only carries the callback.
  if (!handle->LoadRequest) TSAssetLoadRequestTyped::SetUp(handle, type);
  handle->LoadRequest->AddObjectCallback(std::move(callback));
  // Keyed by the handle's address, so three callbacks added before the next ExcDelayCallback make
  // one entry and one DoDoneAction. The stored pointer keeps the handle alive until then.
  delayed_.try_emplace(handle.get(), handle);
}

Loaded AssetService::LoadAssetOfTypeSync(const Type& type, const std::string& bundle_path,
                                         const std::string& asset_name, bool cacheable) {
  if (!CheckNames(bundle_path, asset_name)) return nullptr;
  const Loaded handle = CheckLoadedAsset(bundle_path, asset_name, cacheable).Handle;
  // Asks the handle and not WasLoaded, so that a new handle which the cache has refilled is
  // returned without another load.
  if (handle->IsLoaded()) return handle;

  TSAssetLoadRequestTyped::SetUp(handle, type);
  // The load runs inside this call and takes no channel. The handle is returned whether or not it
  // brought an asset, so the caller has to ask IsLoaded.
  handle->SetAsset(ResBundleManager::LoadAssetSync(bundle_path, asset_name, type));
  return handle;
}

Loaded AssetService::AddOtherLoadedAssetOfType(const Type& type, std::shared_ptr<EngineObject> object,
                                               const std::string& bundle_path, const std::string& asset_name) {
  const auto [handle, was_loaded] = CheckLoadedAsset(bundle_path, asset_name, false);
  // A loaded handle keeps what it has. If object A and then object B are added under the same
  // names while A is still loaded, the handle stays with A, and B is dropped with a warning.
  if (was_loaded) {
    Log::Warning(Format(" bundlePath :{0}  exist loaed asset", bundle_path));
  } else {
    TSAssetLoadRequestTyped::SetUp(handle, type);
    handle->SetAsset(std::move(object));
  }
  return handle;
}

// Starts no load. The result is null for an unknown name, and may be a handle that is not loaded
// yet if its request is still pending.
Loaded AssetService::GetLoadedAsset(const std::string& bundle_path, const std::string& asset_name) {
  if (!Containers().contains(bundle_path)) return nullptr;
  const Loaded handle = ContainerOf(bundle_path).GetLoaedAsset(asset_name);
  // The cache may just have given a disposed handle its asset back, and the caller may now retain it.
  if (handle && handle->IsLoaded()) handle->Reset();
  return handle;
}

std::shared_ptr<ResBundleLoadRequest> AssetService::LoadResBundle(const std::string& bundle_path,
                                                                  ResBundleLoadCallback callback) {
  // Called for its side effect: the container puts the bundle into the table.
  // UnloadUnusedAssetOrBundle walks that table, so without the entry it would not close a bundle
  // from which no asset was ever taken.
  ContainerOf(bundle_path);
  auto request = ResBundleLoadRequest::FromPool();
  request->SetUp(bundle_path);
  request->CB += std::move(callback);
  scheduler_.Add(request, Place::Queue);
  return request;
}

void AssetService::UnloadResBundle(const std::string& bundle_path) { ResBundleManager::UnloadResBundle(bundle_path); }

bool AssetService::CheckResBundleExist(const std::string& bundle_path) const {
  return ResBundleManager::CheckResBundleExist(bundle_path);
}

void AssetService::UnLoadBundleAllAsset(const std::string& bundle_path) {
  // The emptied container stays in the table and the bundle stays open, so later requests go on
  // with the same container.
  if (Containers().contains(bundle_path)) ContainerOf(bundle_path).Dispose();
}

void AssetService::UnloadUnusedLoadedAsset() {
  for (const auto& [bundle_path, container] : Containers()) container->UnloadUnusedAsset(0);
}

void AssetService::UnloadUnusedAssetOrBundle() {
  // Must run before the loop, which drops the disposed handles and counts the rest. If both
  // handles of a bundle go, the count is 0 and the bundle is closed; if one is still in use, the
  // bundle stays open.
  UnloadUnusedLoadedAsset();
  for (auto entry = Containers().begin(); entry != Containers().end();) {
    const auto& [bundle_path, container] = *entry;
    container->RemoveDisposedAssets();
    if (container->Count() > 0) {
      ++entry;
      continue;
    }
    container->Dispose();
    UnloadResBundle(bundle_path);
    // Comes last, because bundle_path and container refer into the entry. The erase gives the next
    // entry, which is why the loop's head has no step.
    entry = Containers().erase(entry);
  }
}

void AssetService::ClearCacheAssets() { LoadedAssetContainer::ClearAssetCache(); }

void AssetService::UnloadAll() {
  // The table is emptied before the first Dispose. Whatever asks for a container meanwhile gets a
  // new one in the new table, and the walk over the old one is not disturbed.
  for (const auto& [bundle_path, container] : std::exchange(Containers(), {})) {
    container->Dispose();
    UnloadResBundle(bundle_path);
  }
}

void AssetService::UnloadResBundleManager() {
  ResBundleManager::UnloadAllResBundle();
  ResBundleManager::UnloadResBundleMananger();
}

void AssetService::UnloadAssetService() {
  scheduler_.DropWaiting();
  delayed_.clear();
}

// With one bundle of two assets, the lines after the head are "[0]Bundle:" with the short path, "
// 0)Icon" and " 1)Frame". The number in brackets runs through all bundles, while the asset number
// starts again at 0 in each.
std::string AssetService::ToStructString() {
  std::string report = Concat("AssetService:", Containers().size(), "\n\n");
  for (int index = 0; const auto& [bundle_path, container] : Containers()) {
    report += Concat("[", index++, "]Bundle:", container->GetShortBundlePath(kPathLengthInReport), "\n");
    for (int position = 0; const Loaded& handle : container->GetAllAsset()) {
      report += Concat(" ", position++, ")", handle->AssetName, "\n");
    }
    report += "\n";
  }
  return report + "\n";
}

}  // namespace RQFrame
