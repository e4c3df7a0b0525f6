/*
 * Keeps a node's colour and opacity, and passes each change on to whatever displays it.
 */
#include "actions/nodes/CCNodeRGBA.h"

namespace RQAction {

bool CCNodeRGBA::Init() {
  opacity_ = 255;
  color_ = CCTypes::CCWhite;
  cascade_color_ = cascade_opacity_ = false;
  return true;
}

void CCNodeRGBA::SetColor(CCColor3B color) {
  color_ = color;
  NotifyTint(color.R, color.G, color.B);
}

void CCNodeRGBA::SetOpacity(uint8_t opacity) {
  opacity_ = opacity;
  // Scales 0..255 to 0..1: an opacity of 51 is passed on as 0.2.
  NotifyAlpha(opacity / 255.0f);
}

}  // namespace RQAction
