/*
 * Moves a node against the followed one's position. `InitWithTarget` turns the world's edges into
 * a range of positions, and `Step` clamps to that range.
 */
#include "actions/composite/CCFollow.h"

#include "actions/nodes/CCNode.h"

namespace RQAction {
namespace {

constexpr CCSize kScreen(1334, 750);

}  // namespace

bool CCFollow::InitWithTarget(std::shared_ptr<CCNode> followed, CCRect world) {
  followed_ = std::move(followed);
  BoundarySet = world != CCRect::Zero;
  is_fully_covered_ = false;
  if (!BoundarySet) return true;

  // A world from (0, 0) to (2000, 750) allows x from -666 to 0, and y only 0.
  lowest_ = -(world.UpperRight() - kScreen);
  highest_ = -world.LowerLeft();
  const CCPoint middle = CCPoint::Midpoint(lowest_, highest_);
  // A world from 0 to 1000 gives 334 and 0, the wrong way round; both become 167, which centres
  // it.
  if (highest_.X < lowest_.X) lowest_.X = highest_.X = middle.X;
  if (highest_.Y < lowest_.Y) lowest_.Y = highest_.Y = middle.Y;
  is_fully_covered_ = lowest_ == highest_;
  return true;
}

bool CCFollow::IsDone() const { return !Followed().IsRunning(); }

void CCFollow::Step(float) {
  if (BoundarySet && is_fully_covered_) return;
  const CCPoint centred = kScreen.Center() - Followed().Position();
  RequiredTarget().SetPosition(BoundarySet ? CCPoint::Clamp(centred, lowest_, highest_) : centred);
}

CCNode& CCFollow::Followed() const {
  if (!followed_) throw NullReferenceError("The followed node is null");
  return *followed_;
}

}  // namespace RQAction
