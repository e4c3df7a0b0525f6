/*
 * Writes the interpolated alpha straight to the renderer, and skips the step when node or renderer
 * is gone.
 */
#include "actions/appearance/CCActionSpriteAlpha.h"

#include "engine/graphics/drawing/SpriteRenderer.h"

namespace RQAction {

void CCActionSpriteAlpha::Update(float time) {
  if (Target() && renderer_) renderer_->Color.a = Lerp(from_, to_, time);
}

}  // namespace RQAction
