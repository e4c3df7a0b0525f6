#pragma once

#include <string_view>

#include "engine/graphics/textures/Sprite.h"

namespace Engine {

/// Sprites that are loaded together and found by name. Those of one sheet share a texture, and so a batch.
class SpriteAtlas : public Asset {
 public:
  std::vector<std::shared_ptr<Sprite>> Sprites;

  /// The first of that name; else null.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

 protected:
  void OnDestroyed() override { Sprites.clear(); }
};

}  // namespace Engine
