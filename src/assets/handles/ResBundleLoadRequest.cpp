/*
 * Runs the two pooled requests for whole bundles. `Begin` opens a use, `Finish` ends the load and
 * tells the callbacks, and `Dispose` gives the request back to its pool. Finishing does not return
 * it, so its user still has to dispose it.
 */
#include "assets/handles/ResBundleLoadRequest.h"

#include "assets/bundles/ResBundleManager.h"
#include "assets/handles/LoadedBundleAsset.h"
#include "assets/pools/CommonPool.h"
#include "base/ProcessWide.h"
#include "foundation/log/Log.h"

namespace RQFrame {

void PooledBundleRequest::Begin(std::string bundle_path, std::string asset_name) {
  AssetLoadRequest::SetUp(std::move(bundle_path), std::move(asset_name), ClassOf<EngineObject>());
  is_wanted_ = true;
  // Lets `Dispose` work again: it returns the request to the pool once for each `Begin`.
  is_disposed_ = false;
}

// The callbacks come last, since one of them may dispose the request and take it from the pool again.
void PooledBundleRequest::Finish(bool has_loaded) {
  is_wanted_ = false;
  mLoadOperation = nullptr;
  // A copy, so a callback that reuses the request for another bundle does not change what the
  // remaining callbacks are given.
  const std::string result = has_loaded ? ResBundlePath : "Error";
  std::exchange(CB, {})(result);
}

void PooledBundleRequest::Dispose() {
  // A second return would put the same request in the pool twice, where two users could get it.
  if (std::exchange(is_disposed_, true)) return;
  is_wanted_ = false;
  SetDone(false);
  CB.Clear();
  mLoadOperation = nullptr;
  ReturnToPool();
}

std::shared_ptr<ResBundleLoadRequest> ResBundleLoadRequest::FromPool() {
  return ProcessWide<ObjectPool<ResBundleLoadRequest>>().Get();
}

void ResBundleLoadRequest::SetUp(std::string bundle_path, std::string asset_name) {
  Begin(std::move(bundle_path), std::move(asset_name));
}

void ResBundleLoadRequest::OnLoadSuccessful() {
  const auto loaded = ResBundleManager::GetLoadedResBundle(ResBundleManager::GetRealBundleName(ResBundlePath));
  AB = loaded ? loaded->m_ResBundle : nullptr;
  // The operation may be done without a result, so success is judged by whether the bundle is
  // there and alive.
  Finish(IsAlive(AB));
}

void ResBundleLoadRequest::Finish(bool has_loaded) {
  // Set before the callbacks run, so they find `Done` true and `AB` settled.
  SetDone(true);
  if (!has_loaded) AB = nullptr;
  PooledBundleRequest::Finish(has_loaded);
}

void ResBundleLoadRequest::ReturnToPool() {
  AB = nullptr;
  ProcessWide<ObjectPool<ResBundleLoadRequest>>().Release(Shared(this));
}

std::shared_ptr<ResBundleLoadAllRequest> ResBundleLoadAllRequest::FromPool() {
  return ProcessWide<ObjectPool<ResBundleLoadAllRequest>>().Get();
}

void ResBundleLoadAllRequest::SetUp(std::string bundle_path, std::string asset_name,
                                    std::shared_ptr<LoadedBundleAsset> result) {
  Begin(std::move(bundle_path), std::move(asset_name));
  result_ = std::move(result);
}

std::shared_ptr<ResBundleLoadAssetOperation> ResBundleLoadAllRequest::RequestLoad() {
  return ResBundleManager::LoadAllAssetAsync(ResBundlePath, AssetName, *AssetType);
}

void ResBundleLoadAllRequest::OnLoadSuccessful() {
  Log::Warning("[AssetLoadRequest] OnLoadSuccessful:" + ResBundlePath);
  const auto assets = mLoadOperation ? mLoadOperation->GetAllAsset() : std::nullopt;
  // Without a list from the operation this empties `AssetArr`, and the callbacks get "Error". A
  // list with nothing in it still counts as loaded.
  if (result_) result_->AssetArr = assets;
  Finish(assets.has_value());
}

void ResBundleLoadAllRequest::ReturnToPool() {
  // Otherwise the idle request would keep the result, and the assets in it, alive.
  result_ = nullptr;
  ProcessWide<ObjectPool<ResBundleLoadAllRequest>>().Release(Shared(this));
}

}  // namespace RQFrame
