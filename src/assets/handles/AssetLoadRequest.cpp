/*
 * Gives the default behaviour of a request: it asks the bundle table for one asset by path, name
 * and type, and refuses object callbacks.
 */
#include "assets/handles/AssetLoadRequest.h"

#include "assets/bundles/ResBundleManager.h"

namespace RQFrame {
namespace {

constexpr char kNoObjectCallbacks[] = "current asset load not support object callback";

}  // namespace

void AssetLoadRequest::SetUp(std::string bundle_path, std::string asset_name, const Type& asset_type) {
  ResBundlePath = std::move(bundle_path);
  AssetName = std::move(asset_name);
  // Only the address is kept, so the `Type` must outlive the request.
  AssetType = &asset_type;
}

AnyAssetCallback AssetLoadRequest::AddObjectCallback(AnyAssetCallback) { throw NotSupportedError(kNoObjectCallbacks); }

void AssetLoadRequest::RemoveObjectCallback(const AnyAssetCallback&) { throw NotSupportedError(kNoObjectCallbacks); }

std::shared_ptr<ResBundleLoadAssetOperation> AssetLoadRequest::RequestLoad() {
  return ResBundleManager::LoadAssetAsync(ResBundlePath, AssetName, *AssetType);
}

}  // namespace RQFrame
