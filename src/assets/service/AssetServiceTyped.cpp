// The asset service's loads by the name of their type.

#include <algorithm>

#include "assets/service/AssetService.h"
#include "base/reflection/Type.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/TextData.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/textures/SpriteAtlas.h"
#include "engine/graphics/textures/Texture2D.h"

namespace RQFrame {

using Loaded = AssetService::Loaded;

// No type is written at the call: the callback's own type, here AssetLoadCallback<EngineObject>,
// tells LoadAsset what to ask for. The same holds for the seven methods that follow, so changing a
// callback's type in a signature changes what is loaded.
Loaded AssetService::LoadAssetObject(const std::string& bundle, const std::string& asset,
                                     AssetLoadCallback<EngineObject> callback) {
  return LoadAsset(bundle, asset, std::move(callback));
}

Loaded AssetService::LoadAssetSceneObject(const std::string& bundle, const std::string& asset,
                                          AssetLoadCallback<SceneObject> callback) {
  return LoadAsset(bundle, asset, std::move(callback));
}

Loaded AssetService::LoadTextureAsset(const std::string& bundle, const std::string& asset,
                                      AssetLoadCallback<Texture2D> callback) {
  return LoadAsset(bundle, asset, std::move(callback));
}

Loaded AssetService::LoadTextDataAsset(const std::string& bundle, const std::string& asset,
                                       AssetLoadCallback<TextData> callback) {
  return LoadAsset(bundle, asset, std::move(callback));
}

// Handles are kept by bundle and asset name, without the type. The same name asked for here and
// through LoadTextureAsset therefore means one handle, not two.
Loaded AssetService::LoadSpriteAsset(const std::string& bundle, const std::string& asset,
                                     AssetLoadCallback<Sprite> callback) {
  return LoadAsset(bundle, asset, std::move(callback));
}

Loaded AssetService::LoadMeshAsset(const std::string& bundle, const std::string& asset,
                                   AssetLoadCallback<Mesh> callback) {
  return LoadAsset(bundle, asset, std::move(callback));
}

Loaded AssetService::LoadAudioAsset(const std::string& bundle, const std::string& asset,
                                    AssetLoadCallback<AudioClip> callback) {
  return LoadAsset(bundle, asset, std::move(callback));
}

Loaded AssetService::LoadSpriteAtlasAsset(const std::string& bundle, const std::string& asset,
                                          AssetLoadCallback<SpriteAtlas> callback) {
  return LoadAsset(bundle, asset, std::move(callback));
}

// The one background load among these named methods. It asks for an EngineObject, so a caller that
// needs a narrower type has to cast the result itself. If the asset is later asked for through the
// queue while this is pending, the request is promoted.
Loaded AssetService::LoadAssetObjectBackGround(const std::string& bundle, const std::string& asset,
                                               AssetLoadCallback<EngineObject> callback) {
  return LoadAssetBackground(bundle, asset, std::move(callback));
}

// There is no callback here from which a type could be taken, so each of these eight loads names
// it as the template argument. The work is done before the return, and the asset is then read from
// the handle.
Loaded AssetService::LoadObjectAssetSync(const std::string& bundle, const std::string& asset) {
  return LoadAssetSync<EngineObject>(bundle, asset);
}
Loaded AssetService::LoadSceneObjectAssetSync(const std::string& bundle, const std::string& asset) {
  return LoadAssetSync<SceneObject>(bundle, asset);
}
Loaded AssetService::LoadTextureAssetSync(const std::string& bundle, const std::string& asset) {
  return LoadAssetSync<Texture2D>(bundle, asset);
}
Loaded AssetService::LoadTextDataAssetSync(const std::string& bundle, const std::string& asset) {
  return LoadAssetSync<TextData>(bundle, asset);
}
Loaded AssetService::LoadSpriteAssetSync(const std::string& bundle, const std::string& asset) {
  return LoadAssetSync<Sprite>(bundle, asset);
}
Loaded AssetService::LoadMeshAssetSync(const std::string& bundle, const std::string& asset) {
  return LoadAssetSync<Mesh>(bundle, asset);
}
Loaded AssetService::LoadAudioAssetSync(const std::string& bundle, const std::string& asset) {
  return LoadAssetSync<AudioClip>(bundle, asset);
}
Loaded AssetService::LoadSpriteAtlasAssetSync(const std::string& bundle, const std::string& asset) {
  return LoadAssetSync<SpriteAtlas>(bundle, asset);
}

Loaded AssetService::LoadTypedAssetObject(const std::string& bundle, const std::string& asset, const Type& type,
                                          AssetLoadCallback<EngineObject> callback) {
  // Holds the addresses of the type objects, matching the way RequestAsset compares types. A class
  // derived from Texture2D has a type object of its own and so is not found, although its objects
  // are textures.
  const std::array supported = {&ClassOf<EngineObject>(), &ClassOf<SceneObject>(), &ClassOf<Texture2D>(),
                                &ClassOf<TextData>(),     &ClassOf<Sprite>(),      &ClassOf<Mesh>(),
                                &ClassOf<AudioClip>(),    &ClassOf<SpriteAtlas>()};
  // Checked before the request is made, so a refused type leaves no handle and no pending request
  // behind. The type object of Mesh is found once and passes; a type outside the list is counted 0
  // times and throws, with its full name in the message.
  if (std::ranges::count(supported, &type) == 0) throw NotSupportedError(type.FullName() + " is no type of asset");
  // The callback takes a plain EngineObject whatever the type, so it must cast if it needs more.
  // The false makes a new handle not cacheable.
  return LoadAssetOfType(type, bundle, asset, std::move(callback), false);
}

}  // namespace RQFrame
