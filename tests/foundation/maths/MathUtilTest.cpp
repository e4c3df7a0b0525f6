/*
 * Checks plane geometry, line and plane intersections and easing curves against values worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "foundation/maths/MathUtil.h"
#include "support/Near.h"

namespace RQFrame {
namespace {

TEST(MathUtil, MeasuresAndTurns) {
  EXPECT_FLOAT_EQ(MathUtil::Angle(-1, 0), 180);
  EXPECT_FLOAT_EQ(MathUtil::Angle(0, -1), -90);
  EXPECT_EQ(MathUtil::Distance(1, 1, 4, 5), 5);
  // The result is scaled by the length of the line: a distance of 1 times a length of 2 gives 2.
  EXPECT_EQ(MathUtil::PointToLineSignedDistance({0, 1}, {0, 0}, {2, 0}), 2);
  // The offset (2, 1) from the centre turns counterclockwise into (-1, 2).
  EXPECT_TRUE(Testing::Near(MathUtil::RotatePoint({3, 2}, {1, 1}, MathUtil::HalfPi), {0, 3}));
}

TEST(MathUtil, ClosestPointsRespectTheEnds) {
  constexpr Vector2 a{1, 1}, b{3, 1}, behind{0, 5}, beyond{7, 5};
  EXPECT_EQ(MathUtil::ClosestPointFromLine(behind, a, b), (Vector2{0, 1}));
  EXPECT_EQ(MathUtil::ClosestPointFromRay(behind, a, b), a);
  EXPECT_EQ(MathUtil::ClosestPointFromRay(beyond, a, b), (Vector2{7, 1}));
  EXPECT_EQ(MathUtil::ClosestPointFromLineSegment(beyond, a, b), b);
  // Two equal ends leave no direction to project on, and the result is NaN rather than an
  // exception.
  EXPECT_TRUE(std::isnan(MathUtil::ClosestPointFromLineSegment(beyond, a, a).x));
}

TEST(MathUtil, IntersectsWhatIsNotParallel) {
  EXPECT_EQ(MathUtil::LineLineIntersection({0, 1}, {1, 2}, {4, 0}, {4, 1}), (Vector2{4, 5}));
  EXPECT_FALSE(MathUtil::LineLineIntersection({0, 1}, {1, 2}, {0, 0}, {2, 2}));
  EXPECT_EQ(MathUtil::LinePlaneIntersection({1, 4, 0}, {0, -1, 0}, {0, 3, 0}, {}), (Vector3{1, 0, 0}));
  // The result lies on the plane only for a direction of length 1. With length 2 the point stops
  // halfway, at y = 2, while the normal's length of 3 makes no difference.
  EXPECT_EQ(MathUtil::LinePlaneIntersection({1, 4, 0}, {0, -2, 0}, {0, 3, 0}, {}), (Vector3{1, 2, 0}));
  EXPECT_FALSE(MathUtil::LinePlaneIntersection({1, 4, 0}, {1, 0, 0}, {0, 3, 0}, {}));
}

TEST(MathUtil, EasesKeepTheirExactValues) {
  // Not every curve meets 0 and 1 exactly: the exponential ones miss by 2^-10, about 0.0009766.
  // The lambda gives the elastic ease the one-argument signature that the table needs.
  const struct {
    float (*ease)(float);
    float start, quarter, end;
  } cases[] = {
      {MathUtil::EaseInSine, 0, 0.0760443f, 0.9992037f},
      {MathUtil::EaseOutSine, 0, 0.3826834f, 1},
      {MathUtil::EaseOutCubic, 0, 0.578125f, 1},
      {MathUtil::EaseInOutCubic, 0, 0.0625f, 1},
      {MathUtil::EaseInExpo, 0.0009766f, 0.0055243f, 1},
      {MathUtil::EaseOutExpo, 0, 0.8232233f, 0.9990234f},
      {MathUtil::EaseOutBack, 0, 0.8174097f, 1},
      {[](float t) { return MathUtil::EaseOutElastic(t); }, 0, 0.9116117f, 1},
  };
  for (const auto& [ease, start, quarter, end] : cases) {
    EXPECT_NEAR(ease(0), start, 1e-6);
    EXPECT_NEAR(ease(0.25f), quarter, 1e-6);
    EXPECT_NEAR(ease(1), end, 1e-6);
  }
}

}  // namespace
}  // namespace RQFrame
