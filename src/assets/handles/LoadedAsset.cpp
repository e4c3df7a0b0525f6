/*
 * Takes a handle from loaded to disposed to stripped. Disposal turns the strong reference to the
 * asset into a weak one, so the asset can be found again while something else still owns it;
 * stripping drops the weak one and the request too. The texts for memory reports are made here as
 * well.
 */
#include "assets/handles/LoadedAsset.h"

#include <algorithm>

#include "assets/database/RQAssetDatabase.h"
#include "base/reflection/Register.h"
#include "base/text/Format.h"
#include "base/text/Text.h"

namespace RQFrame {
namespace {

constexpr int64_t kKibibyte = 1024;

/// The file with its folder.
std::string ShortNameOf(const std::string& name) {
  const size_t last = name.rfind('/');
  if (last == name.npos || last == 0) return name;
  const size_t earlier = name.rfind('/', last - 1);
  // "ui/login/logo.png" gives "login/logo.png", while "ui/logo.png" and "/ui/logo.png" have no
  // inner slash before the last and give "logo.png".
  const std::string tail = name.substr((earlier == name.npos || earlier == 0 ? last : earlier) + 1);
  return StartsWithIgnoringCase(name, "http://") ? "http..." + tail : tail;
}

}  // namespace

RQ_CLASS(LoadedAsset, RQObject)
    .Field("BundlePath", &LoadedAsset::BundlePath)
    .Field("AssetName", &LoadedAsset::AssetName)
    .Property("IsLoaded", &LoadedAsset::IsLoaded);

LoadedAsset::LoadedAsset(std::string bundle_path, std::string name, bool cacheable)
    : BundlePath(std::move(bundle_path)), AssetName(std::move(name)), cacheable(cacheable) {}

std::shared_ptr<EngineObject> LoadedAsset::ReleasedAsset() const {
  auto asset = released_asset_.lock();
  return IsAlive(asset) ? asset : nullptr;
}

std::shared_ptr<RQAssetDesc> LoadedAsset::AssetDesc() {
  // A null answer is not remembered, so the database is asked again at the next call.
  if (!asset_desc_) {
    asset_desc_ = RQAssetDatabase::Instance()->GetAssetDesc(BundlePath, AssetName, BundleLocation::Internal);
  }
  return asset_desc_;
}

void LoadedAsset::Dispose() {
  if (const auto request = LoadRequest) request->Dispose();
  // Skipped when there is no live asset, so a second `Dispose` does not wipe the weak reference
  // that the first one left.
  if (IsLoaded()) released_asset_ = asset_;
  asset_ = nullptr;
  isAlive = false;
  RQObject::Dispose();
  // Emptied before the call, so each notice goes out once and the action may set a new one.
  if (const Action notify = std::exchange(on_next_disposal_, nullptr)) notify();
}

void LoadedAsset::Strip() {
  released_asset_.reset();
  asset_ = nullptr;
  LoadRequest = nullptr;
}

std::string LoadedAsset::GetInfo() {
  if (MemorySize == 0 && IsLoaded()) {
    MemorySize = static_cast<int32_t>(std::min<int64_t>(asset_->MemorySize(), INT32_MAX));
  }
  // Rounds up: 12289 bytes show as 13K, and a single byte as 1K.
  const std::string size = MemorySize > 0 ? Concat("(", (MemorySize + kKibibyte - 1) / kKibibyte, "K)") : "";
  return Concat(RefName, size, "@", ShortNameOf(AssetName));
}

std::string LoadedAsset::ToString() const {
  return AssetName.empty() ? RQObject::ToString() : RQObject::ToString() + " AssetName:" + AssetName;
}

}  // namespace RQFrame
