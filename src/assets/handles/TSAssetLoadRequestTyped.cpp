/*
 * Carries one asset load through to the handle that shows its result. `SetUp` links request and
 * handle to each other. On success the object goes into the handle, the bundle itself is given up
 * and its dependencies stay held until `Dispose` or the next successful load. On failure the
 * handle gets null. Either way the waiting callbacks are called last, and the list is emptied
 * first.
 */
#include "assets/handles/TSAssetLoadRequestTyped.h"

#include <algorithm>

#include "assets/bundles/ResBundleManager.h"
#include "assets/handles/LoadedAsset.h"
#include "foundation/log/Log.h"

namespace RQFrame {

std::shared_ptr<TSAssetLoadRequestTyped> TSAssetLoadRequestTyped::SetUp(const std::shared_ptr<LoadedAsset>& handle,
                                                                        const Type& type) {
  auto request = New<TSAssetLoadRequestTyped>();
  // Qualified, because the static `SetUp` of this class hides the inherited one.
  request->AssetLoadRequest::SetUp(handle->BundlePath, handle->AssetName, type);
  request->SetAsset(handle);
  return request;
}

void TSAssetLoadRequestTyped::SetAsset(const std::shared_ptr<LoadedAsset>& handle) {
  const auto self = Shared(this);
  // The earlier handle may have been given another request since, which must stay. `self` keeps
  // this one alive if that handle held the last reference.
  if (const auto earlier = Asset(); earlier && earlier->LoadRequest == self) earlier->LoadRequest = nullptr;
  asset_ = handle;
  handle->LoadRequest = self;
}

AnyAssetCallback TSAssetLoadRequestTyped::AddObjectCallback(AnyAssetCallback callback) {
  // A null callback is not stored, and as a token it matches nothing in the list.
  if (callback) callbacks_.push_back(callback);
  return callback;
}

void TSAssetLoadRequestTyped::RemoveObjectCallback(const AnyAssetCallback& token) {
  const auto latest = std::find(callbacks_.rbegin(), callbacks_.rend(), token);
  // `base()` points one past the element found. With a, b, a in the list and the token a, the last
  // a goes and a, b remain.
  if (latest != callbacks_.rend()) callbacks_.erase(std::prev(latest.base()));
}

void TSAssetLoadRequestTyped::OnLoadSuccessful() {
  SetDone(true);
  const auto operation = std::exchange(mLoadOperation, nullptr);
  auto object = operation ? operation->GetAsset() : nullptr;
  // Has to come before `UnloadResbundle`, since this second attempt needs the bundle to be open
  // still.
  if (!IsAlive(object)) object = LoadFromOpenBundle();
  UnloadResbundle();

  // All of this comes before the callbacks, since one of them may dispose the handle or ask again.
  ReleaseDependencies();
  // The hold of an earlier load has just ended, so the flag stands for one load at a time.
  holds_dependencies_ = true;
  const auto handle = Asset();
  // With no handle to fill, `Dispose` gives the dependencies straight back, clears `Done` and
  // drops the callbacks uncalled.
  if (!handle) return Dispose();
  handle->SetAsset(std::move(object));
  DoDoneAction();
}

std::shared_ptr<EngineObject> TSAssetLoadRequestTyped::LoadFromOpenBundle() const {
  std::optional<std::string> error;
  const auto loaded = ResBundleManager::GetLoadedResBundle(ResBundlePath, error);
  if (loaded && IsAlive(loaded->m_ResBundle)) return loaded->m_ResBundle->LoadAsset(AssetName, *AssetType);
  Log::Warning(Concat("[AssetLoadRequest] OnLoadSuccessful ", ResBundlePath, ", but resbundle null. Error:", error));
  return nullptr;
}

void TSAssetLoadRequestTyped::OnLoadFailed() {
  SetDone(true);
  mLoadOperation = nullptr;
  const auto handle = Asset();
  if (!handle) return;
  handle->SetAsset(nullptr);
  DoDoneAction();
  Log::Warning(Format("[AssetLoadRequest] OnLoadFailed {0} ", ResBundlePath));
}

void TSAssetLoadRequestTyped::DoDoneAction() {
  const auto self = Shared(this);  // a callback may drop the handle, and the request with it
  const auto handle = Asset();
  const auto object = handle ? handle->GetAssetObject() : nullptr;
  // Taken out of the member first, so a callback added during the loop waits for the next
  // completion. Each call has its own `Log::Try`, as fitting the object to the callback's type may
  // throw.
  for (const AnyAssetCallback& callback : std::exchange(callbacks_, {})) {
    Log::Try([&] { callback(object, ResBundlePath); });
  }
}

void TSAssetLoadRequestTyped::Dispose() {
  SetDone(false);
  ReleaseDependencies();
  std::exchange(callbacks_, {}).clear();
}

void TSAssetLoadRequestTyped::UnloadResbundle() { ResBundleManager::UnloadResBundleSelfOnly(ResBundlePath); }

void TSAssetLoadRequestTyped::ReleaseDependencies() {
  // The flag is cleared as it is read, so repeated calls give the dependencies back once for each
  // load.
  if (std::exchange(holds_dependencies_, false)) ResBundleManager::UnloadResbundleDependencies(ResBundlePath);
}

}  // namespace RQFrame
