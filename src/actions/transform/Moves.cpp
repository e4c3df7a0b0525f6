/*
 * Moves nodes over time, or at once for `CCPlace`. The relative moves note the position at the
 * start and advance through `Drift`, which lets other movement add up. `CCMoveTo` works out its
 * delta at each start and then sets positions outright.
 */
#include "actions/transform/Moves.h"

#include "actions/nodes/CCNode.h"

namespace RQAction {

bool CCMoveBy::InitWithDuration(float duration, CCPoint delta) {
  delta_ = delta;
  return CCActionInterval::InitWithDuration(duration);
}

void CCMoveBy::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  drift_.Begin(RequiredTarget().Position());
}

void CCMoveBy::Update(float time) {
  if (CCNode* node = Target()) node->SetPosition(drift_.Advance(node->Position(), delta_ * time));
}

bool CCMoveTo::InitWithDuration(float duration, CCPoint end) {
  // `delta_` is left alone: `InitFromArguments` has emptied it, and it stays zero until a start.
  end_ = end;
  return CCActionInterval::InitWithDuration(duration);
}

void CCMoveTo::StartWithTarget(CCNode* target) {
  CCMoveBy::StartWithTarget(target);
  // Needs the origin that the base start has just recorded: from x 10 to x 30 the delta is 20.
  delta_ = end_ - drift_.Origin;
}

void CCMoveTo::Update(float time) {
  // Bypasses `Advance`, so a push from elsewhere is overwritten here.
  if (CCNode* node = Target()) node->SetPosition(drift_.Origin + delta_ * time);
}

bool CCMoveBy3D::InitWithDuration(float duration, Vector3 delta) {
  delta_ = delta;
  return CCActionInterval::InitWithDuration(duration);
}

void CCMoveBy3D::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  drift_.Begin(RequiredTarget().Position3D());
}

void CCMoveBy3D::Update(float time) {
  if (CCNode* node = Target()) node->SetPosition3D(drift_.Advance(node->Position3D(), delta_ * time));
}

bool CCPlace::InitWithPosition(CCPoint position) {
  position_ = position;
  return true;
}

void CCPlace::StartWithTarget(CCNode* target) {
  CCActionInstant::StartWithTarget(target);
  RequiredTarget().SetPosition(position_);
}

}  // namespace RQAction
