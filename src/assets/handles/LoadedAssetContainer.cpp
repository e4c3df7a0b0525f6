/*
 * Keeps a bundle's handles twice: in a list by age, and in an index from the lower-case name to
 * the handles that share it, also by age. Whatever adds or removes a handle must change both.
 * Lookups go through the index and then offer the handle to the shared cache. Bulk removal takes
 * the handles out of both before it disposes or strips them, so outside code that this sets off
 * does not meet a half-changed container.
 */
#include "assets/handles/LoadedAssetContainer.h"

#include <algorithm>

#include "assets/caches/AssetCache.h"
#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "base/text/Utf16.h"
#include "engine/EngineLog.h"

namespace RQFrame {
namespace {

constexpr int kPathLengthInText = 40;

struct SharedCache {
  std::shared_ptr<AssetCache> Cache = New<AssetCache>();
};

}  // namespace

RQ_CLASS(LoadedAssetContainer, RQObject).Field("ResBundlePath", &LoadedAssetContainer::ResBundlePath);

AssetCache& LoadedAssetContainer::assetCache() { return *ProcessWide<SharedCache>().Cache; }

void LoadedAssetContainer::ClearAssetCache() { assetCache().ClearCache(); }

std::shared_ptr<LoadedAsset> LoadedAssetContainer::GetLoaedAsset(const std::string& name) {
  auto handle = FindExactly(name);
  if (!handle) {
    const Handles& namesakes = Namesakes(name);
    if (namesakes.empty()) return nullptr;
    handle = namesakes.front();
    EngineLog::Error("[Not match case at GetLoaedAsset] assetName:" + name + " --- " + handle->AssetName);
  }
  assetCache().AddAssetToCache(handle);
  return handle;
}

std::shared_ptr<LoadedAsset> LoadedAssetContainer::NewLoaedAsset(std::string bundle_path, std::string name,
                                                                 bool cacheable, std::shared_ptr<EngineObject> object) {
  auto handle = New<LoadedAsset>(std::move(bundle_path), std::move(name), cacheable);
  handles_.push_back(handle);
  // The name is read from the handle, since `name` has been moved from.
  by_lower_name_[ToLower(handle->AssetName)].push_back(handle);
  assetCache().AddAssetToCache(handle);
  // After the cache has had its turn, which may put in an older object of the same name.
  if (IsAlive(object)) handle->SetAsset(std::move(object));
  return handle;
}

void LoadedAssetContainer::RemoveLoadedAsset(const std::string& name) {
  // Of several handles with exactly this name the oldest goes. The others stay, because the
  // erasing below compares pointers and not names.
  const auto handle = FindExactly(name);
  if (!handle) return;
  Unindex(handle);
  std::erase(handles_, handle);
}

void LoadedAssetContainer::RemoveLoadedAsset(int index) {
  if (index < 0 || index >= Count()) return;
  // Must come before the erasing, which would leave `index` pointing at another handle or past the
  // end.
  Unindex(handles_[index]);
  handles_.erase(handles_.begin() + index);
}

void LoadedAssetContainer::UnloadUnusedAsset(int persist_count) {
  int unused = 0;
  // Relies on `TakeOut` asking once for each handle, the newest first. With five unused handles
  // and a `persist_count` of 2, the count passes 2 at the third, so the three oldest go. Handles
  // in use are not counted.
  const auto is_surplus = [&](const LoadedAsset& handle) { return handle.RefCount == 0 && ++unused > persist_count; };
  for (const auto& handle : TakeOut(is_surplus)) handle->Dispose();
}

void LoadedAssetContainer::RemoveDisposedAssets() {
  for (const auto& handle : TakeOut([](const LoadedAsset& listed) { return !listed.isAlive; })) handle->Strip();
}

void LoadedAssetContainer::Dispose() {
  // Both structures are empty before the first handle is disposed, so a disposal action that comes
  // back here finds none of the old handles.
  by_lower_name_.clear();
  for (const auto& handle : std::exchange(handles_, {})) handle->Dispose();
  RQObject::Dispose();
}

std::string LoadedAssetContainer::GetShortBundlePath(int max_length) const {
  // A path of 50 UTF-16 units with a limit of 40 has a surplus of 10 and becomes "..." and its
  // last 40, which is 43 in all. A negative limit counts as 0.
  const int surplus = Utf16Length(ResBundlePath) - std::max(max_length, 0);
  return surplus > 0 ? "..." + Utf16Substring(ResBundlePath, surplus) : ResBundlePath;
}

std::string LoadedAssetContainer::ToString() const {
  if (ResBundlePath.empty()) return RQObject::ToString();
  return RQObject::ToString() + "  Bundle:" + GetShortBundlePath(kPathLengthInText);
}

const LoadedAssetContainer::Handles& LoadedAssetContainer::Namesakes(const std::string& name) const {
  static const Handles none;
  const auto found = by_lower_name_.find(ToLower(name));
  return found == by_lower_name_.end() ? none : found->second;
}

std::shared_ptr<LoadedAsset> LoadedAssetContainer::FindExactly(const std::string& name) const {
  const Handles& namesakes = Namesakes(name);
  const auto found = std::ranges::find(namesakes, name, &LoadedAsset::AssetName);
  return found == namesakes.end() ? nullptr : *found;
}

void LoadedAssetContainer::Unindex(const std::shared_ptr<LoadedAsset>& handle) {
  // The handle must be in the index, as the result of the search is used unchecked. `AssetName` is
  // const, so the key is still the one it was filed under.
  const auto namesakes = by_lower_name_.find(ToLower(handle->AssetName));
  std::erase(namesakes->second, handle);
  if (namesakes->second.empty()) by_lower_name_.erase(namesakes);
}

LoadedAssetContainer::Handles LoadedAssetContainer::TakeOut(const std::function<bool(const LoadedAsset&)>& goes) {
  Handles taken;
  for (auto handle = handles_.rbegin(); handle != handles_.rend(); ++handle) {
    if (!goes(**handle)) continue;
    Unindex(*handle);
    // Moving leaves a null in the list, which keeps the iterators valid during the walk; the nulls
    // are swept out together afterwards. `Unindex` has to come first, while the pointer still
    // holds the handle.
    taken.push_back(std::move(*handle));
  }
  std::erase(handles_, nullptr);
  return taken;
}

}  // namespace RQFrame
