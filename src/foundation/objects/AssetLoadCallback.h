#pragma once

#include <memory>
#include <string>

#include "base/objects/Delegate.h"
#include "foundation/Vocabulary.h"

// The kinds of asset that the loading operations are named after.
namespace Engine {
class AudioClip;
class Mesh;
class SceneObject;
class Sprite;
class SpriteAtlas;
class TextData;
class Texture;
class Texture2D;
}  // namespace Engine

namespace RQFrame {

class LoadedAsset;

/// Gets the asset, or null when the load failed, and the bundle's path. It never runs inside the call that asks for the
/// load, unless a path or a name was empty: it then gets null and "path empty" at once.
template <class T>
using AssetLoadCallback = Delegate<void(const std::shared_ptr<T>& asset, const std::string& bundle_path)>;

}  // namespace RQFrame
