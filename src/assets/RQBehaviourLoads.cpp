// The asset loads of `RQBehaviour`, whose header lies on a lower floor.

#include "assets/ResourceUtil.h"
#include "engine/content/TextData.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "foundation/scene/RQBehaviour.h"

namespace RQFrame {
namespace {

using Loaded = ResourceUtil::Loaded;

// Releasing the handle does not cancel the callback while others hold it too.
template <class T>
Loaded LoadFor(RQBehaviour* owner, const std::string& bundle_path, const std::string& asset_name,
               AssetLoadCallback<T> callback) {
  // The callback is wrapped and not passed on as it is, because the behaviour may be destroyed
  // before the load ends. The wrapper keeps its own copy of `callback`, as the parameter is gone
  // once this function has returned.
  const auto unless_destroyed =
      Bind(owner, [owner, callback](const std::shared_ptr<T>& asset, const std::string& path) {
        // `Destroyed` is asked when the asset arrives, not when the load starts. An empty callback
        // is allowed; the asset is then loaded for the owner with nobody told.
        if (callback && !owner->Destroyed()) callback(asset, path);
      });
  // The behaviour is also the release list that takes the handle, so callers need not release it
  // themselves. Null comes back when no asset service is registered.
  return ResourceUtil::LoadAssetToReleaseList<T>(bundle_path, asset_name, unless_destroyed, owner);
}

}  // namespace

// This load and the ones below differ only in the type of the callback, from which `LoadFor`
// deduces `T` and so the class that the service is asked for.
Loaded RQBehaviour::LoadObjectAssetToBehaviour(const std::string& bundle_path, const std::string& asset_name,
                                               AssetLoadCallback<EngineObject> callback) {
  return LoadFor(this, bundle_path, asset_name, std::move(callback));
}

Loaded RQBehaviour::LoadSpriteAssetToBehaviour(const std::string& bundle_path, const std::string& asset_name,
                                               AssetLoadCallback<Sprite> callback) {
  return LoadFor(this, bundle_path, asset_name, std::move(callback));
}

Loaded RQBehaviour::LoadSceneObjectAssetToBehaviour(const std::string& bundle_path, const std::string& asset_name,
                                                    AssetLoadCallback<SceneObject> callback) {
  return LoadFor(this, bundle_path, asset_name, std::move(callback));
}

Loaded RQBehaviour::LoadTextureAssetToBehaviour(const std::string& bundle_path, const std::string& asset_name,
                                                AssetLoadCallback<Texture2D> callback) {
  return LoadFor(this, bundle_path, asset_name, std::move(callback));
}

Loaded RQBehaviour::LoadTextDataAssetToBehaviour(const std::string& bundle_path, const std::string& asset_name,
                                                 AssetLoadCallback<TextData> callback) {
  return LoadFor(this, bundle_path, asset_name, std::move(callback));
}

Loaded RQBehaviour::LoadMeshAssetToBehaviour(const std::string& bundle_path, const std::string& asset_name,
                                             AssetLoadCallback<Mesh> callback) {
  return LoadFor(this, bundle_path, asset_name, std::move(callback));
}

}  // namespace RQFrame
