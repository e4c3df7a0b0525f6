/*
 * Describes a sprite as a draw call that borrows its geometry and texture and takes the renderer's
 * colour, or as nothing without a live sprite.
 */
#include "engine/graphics/drawing/SpriteRenderer.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(SpriteRenderer, Renderer).Field("Sprite", &SpriteRenderer::Sprite).Field("Color", &SpriteRenderer::Color);

std::optional<DrawCall> SpriteRenderer::Shape() const {
  if (!IsAlive(Sprite)) return std::nullopt;
  return DrawCall{.Geometry = &Sprite->Geometry(), .Texture = Sprite->Texture().get(), .Tint = Color};
}

}  // namespace Engine
