/*
 * Carries a load from "bundle requested" to "asset or scene ready". The table calls `Update` each
 * frame; once the bundle's status is no longer pending, the operation either starts the engine's
 * load through the subclass's `Begin` or fails for good. Callers poll `IsDone` separately, and it
 * follows the engine's request from then on. Results are read through `FinishedRequest`, which
 * stays null until that request has ended.
 */
#include "assets/bundles/ResBundleLoadOperation.h"

#include "assets/bundles/ResBundleManager.h"
#include "engine/EngineLog.h"
#include "engine/bundles/SceneLoading.h"
#include "foundation/log/Log.h"

namespace RQFrame {

bool ResBundleLoadOperation::Update() {
  if (stage_ != Stage::Waiting) return false;
  const BundleStatus status = ResBundleManager::StatusOf(bundle_name_);
  if (status.IsPending) return true;

  if (status.Loaded) {
    // Set before `Begin`, because `Begin` may call `Fail`, and its failed stage must not be
    // overwritten.
    stage_ = Stage::Begun;
    request_ = Begin(*status.Loaded->m_ResBundle);
  } else {
    // The fallback text serves a bundle that has left the table, or one whose failure came without
    // a text.
    Fail(status.Error.value_or("The bundle " + bundle_name_ + " is not loaded."));
  }
  return false;
}

// A load that has begun without a request counts as done, which is how an operation without an
// asset name ends.
bool ResBundleLoadOperation::IsDone() const {
  if (HasFailed()) ReportError(error_);
  return stage_ != Stage::Waiting && (!request_ || request_->IsDone());
}

void ResBundleLoadOperation::ReportError(const std::string& error) const { Log::Warning(error); }

void ResBundleLoadOperation::Fail(std::string error) {
  stage_ = Stage::Failed;
  error_ = std::move(error);
}

const AssetRequest* ResBundleLoadAssetOperation::FinishedRequest() const {
  return Request() && Request()->IsDone() ? Cast<AssetRequest>(Request().get()) : nullptr;
}

ResBundleLoadAssetOperationFull::ResBundleLoadAssetOperationFull(std::string bundle_name, std::string asset_name,
                                                                 const Type& type)
    : ResBundleLoadAssetOperation(std::move(bundle_name)), asset_name_(std::move(asset_name)), type_(type) {}

std::shared_ptr<Operation> ResBundleLoadAssetOperationFull::Begin(Bundle& bundle) {
  return !asset_name_.empty() && CheckIsOpen(bundle) ? bundle.LoadAssetAsync(asset_name_, type_) : nullptr;
}

bool ResBundleLoadAssetOperationFull::CheckIsOpen(const Bundle& bundle) {
  if (!bundle.IsDestroyed()) return true;
  Fail(Format("[ResBundleLoadAssetOperationFull] load bundle is null ...{0} :{1};loaderr:{2}", BundleName(),
              asset_name_, "the engine has destroyed it"));
  return false;
}

ResBundleLoadManifestOperation::ResBundleLoadManifestOperation(std::string bundle_name, std::string asset_name,
                                                               const Type& type, bool external)
    : ResBundleLoadAssetOperationFull(std::move(bundle_name), std::move(asset_name), type), is_external_(external) {}

// The base stops asking for ticks once the load has begun, but the manifest must still be put in
// its slot. So this returns true while a request exists and is unfinished; after a failure there
// is no request and the ticks end.
bool ResBundleLoadManifestOperation::Update() {
  const bool is_waiting = ResBundleLoadAssetOperationFull::Update();
  if (!FinishedRequest()) return is_waiting || Request();

  auto& slot =
      is_external_ ? ResBundleManager::ResBundleManifestObjectExternal : ResBundleManager::ResBundleManifestObject;
  slot = GetAsset<BundleManifest>();
  return false;
}

std::optional<LoadedObjects> ResBundleLoadAllAssetOperation::GetAllAsset() const {
  const AssetRequest* request = FinishedRequest();
  return request ? std::optional(request->AllAssets()) : std::nullopt;
}

std::shared_ptr<Operation> ResBundleLoadAllAssetOperation::Begin(Bundle& bundle) {
  return CheckIsOpen(bundle) ? bundle.LoadAllAssetsAsync(AssetType()) : nullptr;
}

void ResBundleLoadAllAssetOperation::ReportError(const std::string& error) const { EngineLog::Error(error); }

ResBundleLoadLevelOperation::ResBundleLoadLevelOperation(std::string bundle_name, std::string level_name,
                                                         bool is_additive)
    : ResBundleLoadOperation(std::move(bundle_name)), level_name_(std::move(level_name)), is_additive_(is_additive) {}

// The bundle is not needed here: it only has to be loaded before the engine looks up the scene by
// name.
std::shared_ptr<Operation> ResBundleLoadLevelOperation::Begin(Bundle&) {
  return SceneLoading::LoadAsync(level_name_, is_additive_ ? SceneMode::Add : SceneMode::Replace);
}

}  // namespace RQFrame
