// What the asset service does each frame: serving the channels, loading a level, unloading.

#include "assets/bundles/ResBundleLoadOperation.h"
#include "assets/service/AssetService.h"
#include "engine/bundles/UnusedAssets.h"
#include "foundation/log/Log.h"

namespace RQFrame {

void AssetService::OnStarted() {
  // Until this runs, requests only wait in the scheduler. The test keeps a LoadingLevel that an
  // earlier loadLevel may have set.
  if (state_ == State::Created) state_ = State::LoadingAssets;
}

void AssetService::Update() {
  switch (state_) {
    case State::Created:
      break;
    case State::LoadingAssets:
      AssetLoadingUpdate();
      break;
    case State::LoadingLevel:
      levelLoadingUpdate();
      break;
    case State::Unloading:
      UnloadUnusedAssetUpdate();
      break;
  }
  // Runs in every state, so callbacks for assets that are already loaded are not held up by a
  // level load or an unload.
  ExcDelayCallback();
}

void AssetService::ExcDelayCallback() {
  if (delayed_.empty()) return;
  // The map is swapped out first, since a callback may ask for a loaded asset and so add to
  // delayed_. Such an entry waits for the next pass. A handle that has lost its asset in the
  // meantime is passed over.
  for (const auto& [key, handle] : std::exchange(delayed_, {})) {
    if (handle->IsLoaded() && handle->LoadRequest) handle->LoadRequest->DoDoneAction();
  }
}

void AssetService::AssetLoadingUpdate() {
  // A callback may begin a level load or an unload, after which no further request may start.
  for (size_t channel = 0; channel < LoadScheduler::kChannels && state_ == State::LoadingAssets; ++channel) {
    scheduler_.Refill(channel);
    const auto& request = scheduler_.InChannel(channel);
    if (!request) continue;
    // A withdrawn request goes to Poll even if it was never started; Poll frees the channel, which
    // is refilled in a later update.
    if (request->mLoadOperation || request->IsWithdrawn()) {
      Poll(channel);
    } else {
      StartLoad(channel);
    }
  }
}

void AssetService::StartLoad(size_t channel) {
  const auto request = scheduler_.InChannel(channel);
  Log::Try([&] { request->mLoadOperation = request->RequestLoad(); });
  if (request->mLoadOperation) return;
  // An exception and a null operation both count as failure. The channel is freed before the
  // callbacks run, so that one which asks for the asset again does not join this finished request;
  // Poll keeps the same order.
  scheduler_.Vacate(channel);
  Log::Try([&] { request->OnLoadFailed(); });
}

bool AssetService::Poll(size_t channel) {
  const auto request = scheduler_.InChannel(channel);
  if (request && request->IsWithdrawn()) scheduler_.Vacate(channel);
  // A request that has not been started counts as not in flight but keeps its channel, to be
  // started once the state is LoadingAssets again.
  if (!request || request->IsWithdrawn() || !request->mLoadOperation) return false;
  if (!request->mLoadOperation->IsDone()) return true;

  scheduler_.Vacate(channel);
  Log::Try([&] { request->OnLoadSuccessful(); });
  return false;
}

Steps AssetService::PrapareUnload() {
  while (true) {
    bool any_in_flight = false;
    // The |= does not cut the evaluation short, so every channel is polled in each round. Nothing
    // is refilled here, so the loads in flight can only run out.
    for (size_t channel = 0; channel < LoadScheduler::kChannels; ++channel) any_in_flight |= Poll(channel);
    if (!any_in_flight) co_return;
    co_yield nullptr;
  }
}

void AssetService::loadLevel(const std::string& bundle_path, const std::string& level_name) {
  if (state_ == State::LoadingLevel) return Log::Error(" current in level loading... ");
  state_ = State::LoadingLevel;  // first, since the routine's first step may run callbacks
  // The two false arguments ask for a level that is not additive, loaded by LoadLevelSync.
  level_load_ = StartRoutine(LoadLevel(bundle_path, level_name, false, false));
}

void AssetService::levelLoadingUpdate() {
  if (level_load_ && !level_load_->IsDone()) return;
  level_load_ = nullptr;
  state_ = State::LoadingAssets;
}

Steps AssetService::PrapareLevelload() {
  if (unload_preparation_ && !unload_preparation_->IsFinished()) {
    Log::Warning("[AssetService] PrapareLevelload an unload of unused assets is in progress");
  }
  // The level load takes over from an unload in progress: its own PrapareUnload below waits for
  // the channels, while an engine operation already begun has to be waited out.
  unload_preparation_ = nullptr;
  if (unload_operation_ && !unload_operation_->IsDone()) co_yield unload_operation_;
  unload_operation_ = nullptr;
  is_unloading_ = false;
  // After loadLevel the state is LoadingLevel already, so this matters only when the LoadLevel
  // routine was started some other way.
  if (state_ == State::Unloading) state_ = State::LoadingAssets;
  co_yield PrapareUnload();
}

void AssetService::RequestUnloadEngineUnusedAsset() {
  if (state_ != State::LoadingAssets) return Log::Warning(" current loading state can not unload asset.... ");
  state_ = State::Unloading;
  unload_preparation_ = Routine::StartRoutine(PrapareUnload());
  is_unloading_ = true;
}

void AssetService::UnloadUnusedAssetUpdate() {
  // Advances the preparation by one step per update. Only an update that finds it finished starts
  // the engine's unload, and unload_operation_ then marks that it has begun.
  if (unload_preparation_ && !unload_preparation_->IsFinished()) return unload_preparation_->Run();
  if (!unload_operation_) unload_operation_ = UnusedAssets::Unload();
  if (!unload_operation_->IsDone()) return;

  unload_operation_ = nullptr;
  unload_preparation_ = nullptr;
  is_unloading_ = false;
  state_ = State::LoadingAssets;
}

}  // namespace RQFrame
