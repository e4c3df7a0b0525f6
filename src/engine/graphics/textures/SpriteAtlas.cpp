/*
 * Finds a sprite by name, searching in list order and passing over entries that are null or
 * destroyed.
 */
#include "engine/graphics/textures/SpriteAtlas.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(SpriteAtlas, Asset).Field("Sprites", &SpriteAtlas::Sprites);

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  for (const auto& sprite : Sprites) {
    if (IsAlive(sprite) && sprite->Name() == name) return sprite;
  }
  return nullptr;
}

}  // namespace Engine
