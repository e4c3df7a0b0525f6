/*
 * Switches a node's visibility, at once for the instant actions and over time for the blink. The
 * blink notes the state at its start, derives each step from the progress alone and puts the noted
 * state back in `Stop`.
 */
#include "actions/appearance/Visibility.h"

#include "actions/nodes/CCNode.h"

namespace RQAction {

void CCShow::StartWithTarget(CCNode* target) {
  // The base call comes first because it sets the target that `RequiredTarget` returns.
  CCActionInstant::StartWithTarget(target);
  RequiredTarget().SetVisible(true);
}

FiniteActionPointer CCShow::Reverse() { return New<CCHide>(); }

void CCHide::StartWithTarget(CCNode* target) {
  CCActionInstant::StartWithTarget(target);
  RequiredTarget().SetVisible(false);
}

void CCToggleVisibility::StartWithTarget(CCNode* target) {
  CCActionInstant::StartWithTarget(target);
  CCNode& node = RequiredTarget();
  node.SetVisible(!node.Visible());
}

bool CCBlink::InitWithDuration(float duration, uint32_t blinks) {
  blinks_ = blinks;
  return CCActionInterval::InitWithDuration(duration);
}

void CCBlink::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  was_visible_ = RequiredTarget().Visible();
}

void CCBlink::Stop() {
  // A repeat stops its action after the last run, and again when it is stopped itself.
  if (CCNode* node = Target()) node->SetVisible(was_visible_);
  // Comes last, since the restore above still needs the target.
  CCActionInterval::Stop();
}

void CCBlink::Update(float time) {
  CCNode* node = Target();
  // At the very end the remainder below would be about 0 and hide the node once more, so a
  // finished blink is left to `Stop`.
  if (!node || IsDone()) return;
  const float slice = 1 / static_cast<float>(blinks_);
  // Two blinks give slices of 0.5: hidden up to 0.25, shown up to 0.5, then the same again. With 0
  // blinks the slice is infinite, and the node stays hidden until `Stop`.
  node->SetVisible(std::fmod(time, slice) > slice / 2);
}

}  // namespace RQAction
