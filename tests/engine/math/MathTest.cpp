/*
 * Pins down the conventions of the math types with small cases that can be worked out by hand:
 * rounding, the order of Euler turns, clip space, ray distances and curve wrapping. Exact
 * comparisons are used where the result must be exact, and Near or a tolerance where rounding
 * error is expected. The cases stand alone, except that the random draws depend on the seed set
 * just before them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Random.h"
#include "support/Near.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(Scalar, CastsAreGuardedAndHalvesRoundToEven) {
  // NaN becomes 0 and values out of range stick to the nearest limit, where a plain cast would be
  // undefined behaviour. 0x1p63 is just one above INT64_MAX.
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(TruncateToInt(-1e30f), INT_MIN);
  EXPECT_EQ(TruncateToInt<std::int64_t>(0x1p63), INT64_MAX);
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(-3.5), -4);
  // Channels are clamped to 0..1 before scaling, so 2 gives 255 and -1 gives 0; 0.5 * 255 = 127.5
  // rounds to the even 128.
  EXPECT_EQ(Color32::From({2, -1, 0.5f, NAN}), (Color32{255, 0, 128, 0}));
}

TEST(Scalar, SmoothDampArrivesWithoutOvershooting) {
  float value = 0;
  float velocity = 50;
  for (int frame = 0; frame < 120; ++frame) {
    value = SmoothDamp(value, 5, velocity, 0.3f, 1 / 60.0f);
    ASSERT_LE(value, 5);
  }
  EXPECT_NEAR(value, 5, 1e-3);
}

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
  // The turn about Z takes right to up, and the turn about X then takes up to forward; the other
  // order would end at up.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Vector3::Forward()));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::Up(), Vector3::Right()));
}

TEST(Quaternion, EulerAnglesReadBackEvenAtThePoles) {
  EXPECT_TRUE(Near(Quaternion::Euler(-10, 200, -30).EulerAngles(), {350, 200, 330}));
  // At a pole Y and Z turn about the same axis, so Z reads as 0 and Y takes up both: 50 - 20 = 30
  // here, and 50 + 20 = 70 at 270 degrees.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 50, 20).EulerAngles(), {90, 30, 0}));
  EXPECT_TRUE(Near(Quaternion::Euler(270, 50, 20).EulerAngles(), {270, 70, 0}));
  EXPECT_EQ(Quaternion::Euler(0, 360, 0).EulerAngles(), Vector3::Zero());
  for (const float x : {0.0f, 45.0f, 89.99f, 90.0f, 90.001f, 180.0f, 269.9f, 270.0f}) {
    const Quaternion rotation = Quaternion::Euler(x, 123, 251);
    EXPECT_TRUE(Near(Quaternion::Euler(rotation.EulerAngles()), rotation)) << x;
  }
}

TEST(Quaternion, LooksAlongAnyDirectionAndBlendsTheShortWay) {
  for (const Vector3 direction : {Vector3{1, 2, -3}, Vector3::Up(), Vector3::Back()}) {
    EXPECT_TRUE(Near(Quaternion::LookRotation(direction) * Vector3::Forward(), direction.Normalized()));
    // Opposite vectors leave the axis of the half turn open, so their cross product alone cannot
    // supply one.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(-direction, direction) * -direction, direction));
  }
  // 280 degrees is -80 the short way round, and a quarter of that is -20.
  EXPECT_TRUE(Near(Quaternion::Slerp({}, Quaternion::Euler(0, 280, 0), 0.25f), Quaternion::Euler(0, -20, 0)));
}

TEST(Matrix4x4, TransformsInvertsAndProjects) {
  const auto matrix = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
  // Scale comes first, giving (0, 0, 2), then the turn gives (2, 0, 0), and the translation ends
  // at (3, 2, 3).
  EXPECT_TRUE(Near(matrix.MultiplyPoint({0, 0, 1}), {3, 2, 3}));
  EXPECT_TRUE(Near((matrix.Inverse() * matrix).MultiplyPoint({4, 5, 6}), {4, 5, 6}));
  EXPECT_EQ(Matrix4x4::Scale({}).Inverse().MultiplyPoint({4, 5, 6}), Vector3::Zero());
  // With a 90 degree view and aspect 2, the half height at depth 10 is 10 and the half width 20,
  // so this point is the lower right corner of the far plane.
  EXPECT_TRUE(Near(Matrix4x4::Perspective(90, 2, 1, 10).MultiplyPoint({20, -10, 10}), {1, -1, 1}));
  EXPECT_TRUE(Near(Matrix4x4::Orthographic(0, 4, 0, 2, 1, 10).MultiplyPoint({4, 0, 1}), {1, -1, -1}));
}

TEST(Ray, MeetsBoxesAndPlanesOnlyAhead) {
  const Bounds box{{0, 0, 5}, {2, 2, 2}};
  EXPECT_EQ(box.Raycast({}), 4);
  EXPECT_FALSE(box.Raycast({{}, Vector3::Back()}));
  EXPECT_FALSE(box.Raycast({{2, 0, 0}}));
  EXPECT_EQ(Plane::Through({0, 0, 5}, Vector3::Back()).Raycast({}), 5);
  EXPECT_FALSE(Plane::Through({0, 0, -5}, Vector3::Back()).Raycast({}));
}

TEST(AnimationCurve, InterpolatesAndWraps) {
  auto curve = AnimationCurve::Linear(1, 10, 3, 30);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 15);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), 30);
  curve.preWrapMode = WrapMode::PingPong;
  curve.postWrapMode = WrapMode::Loop;
  // 0.5 lies half a unit before the first key and is mirrored to 1.5; below, 3.5 loops round to
  // 1.5 as well, and both read 15.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 15);
  EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 15);
  EXPECT_EQ(curve.AddKey({3, 0}), -1);
}

TEST(Random, RepeatsForASeedAndKeepsToItsRange) {
  Random::SetSeed(7);
  const Vector3 first = Random::InsideUnitSphere();
  Random::SetSeed(7);
  EXPECT_EQ(Random::InsideUnitSphere(), first);

  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // The width of this range does not fit in an int, so computing it in int would overflow.
  EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace Engine
