/*
 * Moves a node along a cubic Bezier curve given as offsets from its start or as absolute
 * positions. Both kinds share one update that works on offsets; the absolute kind turns its points
 * into offsets each time it starts.
 */
#include "actions/paths/Beziers.h"

#include "actions/math/CCSplineMath.h"
#include "actions/nodes/CCNode.h"
#include "foundation/scene/SceneObjectUtils.h"

namespace RQAction {

bool CCBezierBy::InitWithDuration(float duration, CCBezierConfig curve) {
  offsets_ = curve;
  return CCActionInterval::InitWithDuration(duration);
}

void CCBezierBy::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  drift_.Begin(RequiredTarget().Position());
}

void CCBezierBy::Update(float time) {
  CCNode* node = Target();
  if (!node) return;
  const auto [first, second, end] = offsets_;
  // The first point is 0 on both axes because the curve is relative to the start.
  const CCPoint offset(CCSplineMath::CubicBezier(0, first.X, second.X, end.X, time),
                       CCSplineMath::CubicBezier(0, first.Y, second.Y, end.Y, time));
  node->SetPosition(drift_.Advance(node->Position(), offset));
}

FiniteActionPointer CCBezierBy::Reverse() {
  const auto [first, second, end] = offsets_;
  // The new curve starts at the old end, so the control points swap and count from there. On one
  // axis, offsets 1, 3, 4 become -1, -3, -4.
  return New<CCBezierBy>(Duration, second - end, first - end, -end);
}

void CCBezierTo::StartWithTarget(CCNode* target) {
  // Must come first, as it begins the drift whose `Origin` is subtracted below. `positions_` stays
  // unchanged, so another start works out fresh offsets.
  CCBezierBy::StartWithTarget(target);
  const auto [first, second, end] = positions_;
  offsets_ = {first - drift_.Origin, second - drift_.Origin, end - drift_.Origin};
}

}  // namespace RQAction

namespace RQFrame {

std::shared_ptr<RQAction::CCBezierTo> SceneObjectUtils::createCCBezierTo(float duration,
                                                                         std::span<const float> numbers) {
  // Numbers beyond the sixth are ignored.
  if (numbers.size() < 6) throw OutOfRangeError("A Bezier curve takes six numbers");
  const auto point = [numbers](size_t index) { return RQAction::CCPoint(numbers[2 * index], numbers[2 * index + 1]); };
  return New<RQAction::CCBezierTo>(duration, point(0), point(1), point(2));
}

}  // namespace RQFrame
