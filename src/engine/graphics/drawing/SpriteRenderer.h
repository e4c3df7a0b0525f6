#pragma once

#include "engine/graphics/drawing/Renderer.h"
#include "engine/graphics/textures/Sprite.h"

namespace Engine {

/// Draws a sprite in the world. Its material is `Material::DefaultSprite()` at first.
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Engine::Sprite> Sprite;
  Engine::Color Color = Engine::Color::White();

  SpriteRenderer() { SetSharedMaterial(Material::DefaultSprite()); }

  std::optional<DrawCall> Shape() const override;

 protected:
  Bounds LocalBounds() const override { return IsAlive(Sprite) ? Sprite->LocalBounds() : Bounds(); }
};

}  // namespace Engine
