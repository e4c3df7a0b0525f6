/*
 * Moves a node through a list of points on a cardinal spline and makes allowance for other code
 * that moves the node meanwhile. Each update evaluates the curve, compares the node with where the
 * last update left it, and places it through the virtual `UpdatePosition`. The relative variant
 * overrides that step to add its start position, so the curve code is the same for both.
 */
#include "actions/paths/Splines.h"

#include <algorithm>
#include <numeric>

#include "actions/math/CCSplineMath.h"
#include "actions/nodes/CCNode.h"

namespace RQAction {
namespace {

const std::vector<CCPoint>& NotEmpty(const SharedList<CCPoint>& points) {
  if (!points || points->empty()) throw OutOfRangeError("The spline has no points");
  return *points;
}

}  // namespace

bool CCCardinalSplineTo::InitWithDuration(float duration, SharedList<CCPoint> points, float tension) {
  Points = std::move(points);
  tension_ = tension;
  return CCActionInterval::InitWithDuration(duration);
}

void CCCardinalSplineTo::StartWithTarget(CCNode* target) {
  CCActionInterval::StartWithTarget(target);
  time_per_point_ = 1 / static_cast<float>(Points->size());
  previous_position_ = RequiredTarget().Position();
  moved_by_others_ = CCPoint::Zero;
}

void CCCardinalSplineTo::Update(float time) {
  CCPoint position = PointAt(time);
  // The offset counts only while something else keeps moving the node, so a single nudge does not shift the end point.
  if (const CCPoint moved = RequiredTarget().Position() - previous_position_; moved != CCPoint::Zero) {
    // The sum covers all outside moves since the start: after nudges of 3 and later 2, the second
    // one shifts the position by 5.
    moved_by_others_ += moved;
    position += moved_by_others_;
  }
  UpdatePosition(position);
}

FiniteActionPointer CCCardinalSplineTo::Reverse() {
  return New<CCCardinalSplineTo>(Duration, std::vector<CCPoint>(Points->rbegin(), Points->rend()), tension_);
}

void CCCardinalSplineTo::UpdatePosition(CCPoint position) {
  RequiredTarget().SetPosition(position);
  // Must match where the node was left, or the next update would take this action's own move for
  // an outside one.
  previous_position_ = position;
}

CCPoint CCCardinalSplineTo::PointAt(float time) const {
  const std::vector<CCPoint>& points = NotEmpty(Points);
  const int64_t last = std::ssize(points) - 1;
  // With 4 points each piece lasts 0.25, so time 0.6 falls in piece 2 at (0.6 - 0.5) / 0.25 = 0.4.
  // Time 1 is set apart to land exactly on the end of the last piece.
  const int64_t piece = time == 1 ? last : TruncateToInt(time / time_per_point_);
  const float within = time == 1 ? 1 : (time - time_per_point_ * static_cast<float>(piece)) / time_per_point_;
  // Clamping repeats the first or last point where the curve needs a neighbour beyond the list,
  // which also lets a single point work.
  const auto point = [&](int offset) { return points[std::clamp<int64_t>(piece + offset, 0, last)]; };
  return CCSplineMath::CCCardinalSplineAt(point(-1), point(0), point(1), point(2), tension_, within);
}

void CCCardinalSplineBy::StartWithTarget(CCNode* target) {
  CCCardinalSplineTo::StartWithTarget(target);
  start_position_ = RequiredTarget().Position();
}

FiniteActionPointer CCCardinalSplineBy::Reverse() {
  // Turn the points into legs, the first being the leap to the first point. Undo that leap, then the rest backwards.
  std::vector<CCPoint> legs = NotEmpty(Points);
  // Works on a copy, as the list may be shared. On one axis, offsets 0, 3, 7 give legs 0, 3, 4,
  // reordered 0, 4, 3; the running subtraction then yields 0, -4, -7. `NotEmpty` guarantees the
  // first leg that the steps below rely on.
  std::adjacent_difference(legs.begin(), legs.end(), legs.begin());
  std::reverse(legs.begin() + 1, legs.end());
  legs.front() = -legs.front();
  std::partial_sum(legs.begin(), legs.end(), legs.begin(), std::minus());
  return New<CCCardinalSplineBy>(Duration, std::move(legs), tension_);
}

void CCCardinalSplineBy::UpdatePosition(CCPoint offset) {
  CCNode& node = RequiredTarget();
  node.SetPosition(offset + start_position_);
  // Read back from the node, because `Update` compares against that same getter.
  previous_position_ = node.Position();
}

}  // namespace RQAction
