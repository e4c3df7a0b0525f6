#pragma once

#include <memory>
#include <vector>

#include "base/objects/EngineObject.h"

namespace Engine {

/// The base of textures, sprites, meshes, clips, texts and data assets: engine objects that belong to no scene. An
/// asset is held by `std::shared_ptr`; destroying it gives up its data while others may still point to it.
///
/// A subclass that is registered with a default constructor can be written as a JSON file with a "class". One that is
/// read from another kind of file adds an `AssetKind`.
class Asset : public EngineObject {
 public:
  void DestroyNow() final;

 protected:
  /// Runs once the members have been set from a JSON file or copied from another asset.
  virtual void OnLoaded() {}
  /// Runs once when the asset is destroyed, but not when its last reference merely goes.
  virtual void OnDestroyed() {}

 private:
  friend class AssetLoading;

  std::vector<std::shared_ptr<Object>> kept_;
};

using AssetList = std::vector<std::shared_ptr<Asset>>;

/// The base of assets that are nothing but registered fields: sound events, recorded rolls, tables of settings.
class DataAsset : public Asset {};

/// For the code that fills an asset's members.
class AssetLoading {
 public:
  static void Finish(Asset& asset) { asset.OnLoaded(); }
  /// What stays in memory as long as the asset does: the templates that its members refer to by handle.
  static std::vector<std::shared_ptr<Object>>& Kept(Asset& asset) { return asset.kept_; }
};

}  // namespace Engine
