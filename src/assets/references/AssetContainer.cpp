/*
 * Looks up the assets that an author listed on a template. Linked objects are searched directly by
 * class, while named entries are split into bundle path and asset name and loaded through
 * ResourceUtil. The container passes itself as the release list for those loads, and its
 * destruction disposes that list. Lookups by name remember the entries they found.
 */
#include "assets/references/AssetContainer.h"

#include <algorithm>

#include "assets/ResourceUtil.h"
#include "base/reflection/Register.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

// Skips empty entries and accepts derived classes, so the result may be more specific than the
// type asked for.
Handle<EngineObject> FirstOfType(const TypedAssetList& list, const Type& type) {
  const auto found =
      std::ranges::find_if(list.objectList, [&](const auto& object) { return object && object->IsA(type); });
  return found == list.objectList.end() ? nullptr : *found;
}

// Compares for equality, so a class derived from one of these is refused.
bool CanLoad(const Type& type) {
  return type == ClassOf<Sprite>() || type == ClassOf<SceneObject>() || type == ClassOf<Shader>() ||
         type == ClassOf<Texture2D>() || type == ClassOf<Material>();
}

}  // namespace

RQ_CLASS(AssetItem).Field("assetPathName", &AssetItem::assetPathName).Field("AssetType", &AssetItem::AssetType);
RQ_CLASS(TypedAssetList)
    .Field("assetName", &TypedAssetList::assetName)
    .Field("objectList", &TypedAssetList::objectList);
RQ_CLASS(AssetContainer, Component)
    .Field("isWeakness", &AssetContainer::isWeakness)
    .Field("assetList", &AssetContainer::assetList)
    .Field("resBundleList", &AssetContainer::resBundleList)
    .Field("allTypesAsset", &AssetContainer::allTypesAsset);

// Only the first list of that name is searched. If it holds no object of the type, the answer is
// null even when a later list has the same name.
Handle<EngineObject> AssetContainer::GetObjectByAssetName(const std::string& asset_name, const Type& type) const {
  const auto list = std::ranges::find(allTypesAsset, asset_name, &TypedAssetList::assetName);
  return list == allTypesAsset.end() ? nullptr : FirstOfType(*list, type);
}

Handle<EngineObject> AssetContainer::GetObjectByIndex(int index, const Type& type) const {
  return index >= 0 && index < std::ssize(allTypesAsset) ? FirstOfType(allTypesAsset[index], type) : nullptr;
}

std::shared_ptr<LoadedAsset> AssetContainer::LoadAssetByAssetName(const std::string& asset_name, Callback callback,
                                                                  const Type& type) {
  // On a miss the callback is not called; the null result is the only answer the caller gets.
  if (const AssetItem* item = FindItem(asset_name)) return LoadAsset(*item, std::move(callback), type);
  Log::InfoToFile("****************************** AssetContainer LoadAssetByAssetName item == null ");
  return nullptr;
}

std::shared_ptr<LoadedAsset> AssetContainer::LoadAssetByIndex(int index, Callback callback, const Type& type) {
  if (index >= 0 && index < std::ssize(resBundleList))
    return LoadAsset(resBundleList[index], std::move(callback), type);
  Log::InfoToFile("****************************** AssetContainer LoadAssetByIndex item == null ");
  return nullptr;
}

const AssetItem* AssetContainer::FindItem(const std::string& asset_name) {
  // The pointer stays valid when more names are added, because an unordered_map does not move its
  // elements. The entry is a copy, so later changes to resBundleList do not show for a name
  // already found.
  if (const auto known = items_by_name_.find(asset_name); known != items_by_name_.end()) return &known->second;
  for (const AssetItem& item : resBundleList) {
    const auto parts = ResourceUtil::SplitPathAndName(item.assetPathName);
    // For "ui/icons|Chest" the second part is "Chest", which is what callers ask for. Malformed
    // entries are passed over, and misses are not remembered, so they search the list again.
    if (parts.size() == 2 && parts[1] == asset_name) return &(items_by_name_[asset_name] = item);
  }
  return nullptr;
}

std::shared_ptr<LoadedAsset> AssetContainer::LoadAsset(const AssetItem& item, Callback callback, const Type& type) {
  const auto parts = ResourceUtil::SplitPathAndName(item.assetPathName);
  if (parts.size() != 2 || !CanLoad(type)) return nullptr;
  // A null callback stays null instead of becoming a wrapper around nothing.
  const Callback while_alive = callback ? Callback(Bind(this, callback)) : nullptr;
  return ResourceUtil::LoadAssetToReleaseList(type, parts[0], parts[1], while_alive, this);
}

}  // namespace RQFrame
