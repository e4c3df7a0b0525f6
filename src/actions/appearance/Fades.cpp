/*
 * Turns an action's progress into an opacity from 0 to 255 for the target node. On a node without
 * colour a fade changes nothing and only takes its time.
 */
#include "actions/appearance/Fades.h"

#include "actions/nodes/CCNodeRGBA.h"

namespace RQAction {
namespace {

void SetOpacity(CCNode* node, float opacity) {
  if (auto* coloured = Cast<ICCRGBAProtocol>(node)) coloured->SetOpacity(WrapToByte(opacity));
}

}  // namespace

void CCFadeIn::Update(float time) { SetOpacity(Target(), 255 * time); }

FiniteActionPointer CCFadeIn::Reverse() { return New<CCFadeOut>(Duration); }

void CCFadeOut::Update(float time) { SetOpacity(Target(), (1 - time) * 255); }

bool CCFadeTo::InitWithDuration(float duration, uint8_t opacity) {
  to_ = opacity;
  return CCActionInterval::InitWithDuration(duration);
}

void CCFadeTo::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  // Read at the start, not at construction, so a fade that follows another carries on from where
  // that one ended.
  if (const auto* coloured = Cast<ICCRGBAProtocol>(target)) from_ = coloured->Opacity();
}

// From 200 to 100, a quarter of the way gives 175.
void CCFadeTo::Update(float time) { SetOpacity(Target(), LerpUnclamped(from_, to_, time)); }

}  // namespace RQAction
