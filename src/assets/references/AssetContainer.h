#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/handles/LoadedAsset.h"
#include "assets/references/IPrebuildComponent.h"
#include "engine/scene/Scene.h"
#include "foundation/objects/ReleaseList.h"

namespace RQFrame {

struct AssetItem {
  /// "bundle path|asset name".
  std::string assetPathName;
  /// A note for authors.
  std::string AssetType;
};

struct TypedAssetList {
  std::string assetName;
  std::vector<Handle<EngineObject>> objectList;
};

/// The assets that a template's author has listed for its scripts: some linked directly, and some only named, to be
/// loaded when they are needed. What it loads, it retains until it is destroyed.
///
/// The linked objects are handles, since they may be nodes of the container's own tree, its own node included. That
/// node keeps the assets that its template names; one that code adds is held weakly.
class AssetContainer : public Component, public IReleaseList, public IPrebuildComponent {
 public:
  /// Not called once the container has been destroyed.
  using Callback = AssetLoadCallback<EngineObject>;

  /// For the game; the framework does not read it.
  bool isWeakness = true;
  std::vector<Handle<EngineObject>> assetList;
  std::vector<AssetItem> resBundleList;
  std::vector<TypedAssetList> allTypesAsset;

  const std::vector<Handle<EngineObject>>& AssetList() const { return assetList; }
  const std::vector<AssetItem>& ResBundleList() const { return resBundleList; }
  const std::vector<TypedAssetList>& AllTypesAsset() const { return allTypesAsset; }

  /// The first object of that class in one list of `allTypesAsset`: the first of that name, or the one at that place.
  Handle<EngineObject> GetObjectByAssetName(const std::string& asset_name, const Type& type) const;
  Handle<EngineObject> GetObjectByIndex(int index, const Type& type) const;

  /// Loads an entry of `resBundleList` as exactly a `Sprite`, `SceneObject`, `Shader`, `Texture2D` or `Material`. Null
  /// for any other type, and for an entry that is missing or malformed.
  std::shared_ptr<LoadedAsset> LoadAssetByAssetName(const std::string& asset_name, Callback callback, const Type& type);
  std::shared_ptr<LoadedAsset> LoadAssetByIndex(int index, Callback callback, const Type& type);

 protected:
  void OnDestroyed() override { ExtendReleaseList::DisposeReleaseList(this); }
  void OnDiscarded() override { OnDestroyed(); }

 private:
  const AssetItem* FindItem(const std::string& asset_name);
  std::shared_ptr<LoadedAsset> LoadAsset(const AssetItem& item, Callback callback, const Type& type);

  std::unordered_map<std::string, AssetItem> items_by_name_;  // those that have been asked for
};

}  // namespace RQFrame
