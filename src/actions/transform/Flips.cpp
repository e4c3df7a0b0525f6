/*
 * Sets a sprite's flip flag to a stored value as the action starts; it does not toggle, so a
 * second start changes nothing more.
 */
#include "actions/transform/Flips.h"

#include "actions/nodes/CCNodeRGBA.h"

namespace RQAction {
namespace {

CCSprite& AsSprite(CCNode* node) {
  CCSprite* sprite = Cast<CCSprite>(node);
  // Thrown after the base class has started the action, as both callers start it first.
  if (!sprite) throw NotSupportedError("FlipX and FlipY actions only work on CCSprite instances.");
  return *sprite;
}

}  // namespace

bool CCFlipX::InitWithFlipX(bool flip) {
  flip_ = flip;
  return true;
}

void CCFlipX::StartWithTarget(CCNode* target) {
  CCActionInstant::StartWithTarget(target);
  AsSprite(target).FlipX = flip_;
}

bool CCFlipY::InitWithFlipY(bool flip) {
  flip_ = flip;
  return true;
}

void CCFlipY::StartWithTarget(CCNode* target) {
  CCActionInstant::StartWithTarget(target);
  AsSprite(target).FlipY = flip_;
}

}  // namespace RQAction
