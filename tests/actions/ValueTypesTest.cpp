/*
 * Pins down the arithmetic, conversions and text forms of the small value types: points,
 * rectangles, sizes, colours, affine transforms and integer boxes. Each test stands alone and
 * feeds literals in, so there is no shared state and no order to respect. Many expected values fix
 * an edge case that callers can observe, such as NaN, clamping against wrapping, or truncation, so
 * changing one means changing behaviour.
 */
#include "ActionFixtures.h"
#include "actions/math3d/Rectangle.h"
#include "actions/values/CCBlendFunc.h"
#include "actions/values/CCBoundingBoxI.h"
#include "actions/values/CCColor.h"
#include "actions/values/CCMacros.h"
#include "actions/values/CCTile.h"

namespace RQAction {
namespace {

// Only direction counts, not length, so (1,0) to (0,3) is a plain quarter turn and swapping the
// arguments flips the sign. Rotating (2,1) about (1,1) turns the offset (1,0) into (0,1), which
// gives (1,2).
TEST(CCPoint, AnglesTurnFromXTowardsY) {
  EXPECT_FLOAT_EQ(CCPoint::AngleSigned({1, 0}, {0, 3}), MathHelper::PiOver2);
  EXPECT_FLOAT_EQ(CCPoint::AngleSigned({0, 3}, {1, 0}), -MathHelper::PiOver2);
  EXPECT_EQ(CCPoint::AngleSigned({1, 2}, {2, 4}), 0);
  EXPECT_TRUE(IsAt(CCPoint::RotateByAngle({2, 1}, {1, 1}, MathHelper::PiOver2), {1, 2}));
  EXPECT_EQ(CCPoint::Unrotate(CCPoint::Rotate({3, 4}, {0, 1}), {0, 1}), CCPoint(3, 4));
}

// The member form returns the old length and leaves a zero vector alone. The static form ends in
// NaN, so its callers must rule out zero length first.
TEST(CCPoint, OnlyNormalisingInPlaceIsGuarded) {
  CCPoint zero;
  EXPECT_EQ(zero.Normalize(), 0);
  EXPECT_EQ(zero, CCPoint::Zero);
  EXPECT_TRUE(std::isnan(CCPoint::Normalize(zero).X));
}

TEST(CCPoint, ConvertsToAndFromTheOtherVectors) {
  const CCPoint point = Vector3{1, 2, 3};
  const CCVector3 wide = point;
  const CCVector2 flat = point;
  EXPECT_EQ(wide, CCVector3(1, 2, 0));
  EXPECT_EQ(CCPoint(flat) + CCSize(1, 1), CCPoint(Point(2, 3)));
}

// Every row is tested against the segment from (0,0) to (2,0). The line x=3 crosses the endless
// line but misses the segment, hence true and false. Overlap along the same line counts as
// meeting, while a segment shrunk to one point never does, even when it lies on the other.
TEST(CCPoint, SegmentsIntersectOnlyWhenTheyShareAPoint) {
  const struct {
    CCPoint c, d;
    bool lines, segments;
  } cases[] = {
      {{1, -1}, {1, 1}, true, true},   {{2, 0}, {2, 1}, true, true},   {{3, -1}, {3, 1}, true, false},
      {{5, 0}, {6, 0}, true, false},   {{6, 0}, {2, 0}, true, true},   {{-1, 0}, {9, 0}, true, true},
      {{-2, 0}, {-1, 0}, true, false}, {{0, 1}, {2, 1}, false, false}, {{1, 0}, {1, 0}, false, false},
  };
  for (const auto& [c, d, lines, segments] : cases) {
    float s = 0, t = 0;
    EXPECT_EQ(CCPoint::LineIntersect({0, 0}, {2, 0}, c, d, s, t), lines) << c.ToString();
    EXPECT_EQ(CCPoint::SegmentIntersect({0, 0}, {2, 0}, c, d), segments) << c.ToString();
  }
  // Works on endless lines: (3,3) lies beyond the first segment's end at (2,2).
  EXPECT_EQ(CCPoint::IntersectPoint({0, 0}, {2, 2}, {3, -1}, {3, 1}), CCPoint(3, 3));
}

// Touching edges still intersect, leaving a width of 0, while a gap of 1 gives Zero. Union does
// not treat Zero as empty, so the origin is pulled into the result.
TEST(CCRect, EdgesCountAsInside) {
  const CCRect rect(0, 0, 10, 10);
  EXPECT_EQ(rect.Intersection({10, 0, 5, 5}), CCRect(10, 0, 0, 5));
  EXPECT_EQ(rect.Intersection({11, 0, 5, 5}), CCRect::Zero);
  EXPECT_EQ(CCRect(5, 5, 1, 1).Union(CCRect::Zero), CCRect(0, 0, 6, 6));
  // NaN fails every ordered comparison, so the two forms disagree: the static one finds no reason
  // to reject the point, the member one no proof that it is inside.
  EXPECT_TRUE(CCRect::ContainsPoint(rect, {NAN, 10}));
  EXPECT_FALSE(rect.ContainsPoint(NAN, 10));
}

TEST(ValueTypes, ReadBackTheTextThatTheyWrite) {
  EXPECT_EQ(CCPoint(1, -2.5f).ToString(), "CCPoint : (x=1, y=-2.5)");
  EXPECT_EQ(CCPoint::Parse("CCPoint : (x=1, y=-2.5)"), CCPoint(1, -2.5f));
  EXPECT_EQ(CCSize::Parse("3 x 4").ToString(), "3 x 4");
  EXPECT_EQ(CCRect::Parse("CCRect : (x=1, y=2, width=3, height=4)"), CCRect(1, 2, 3, 4));
  for (const char* text : {"", "1,2", "CCPoint : (x=1, y=2", "CCPoint : (x=1, y=2)!", "CCPoint : (x=a, y=2)"}) {
    EXPECT_THROW(CCPoint::Parse(text), FormatError) << text;
  }

  EXPECT_EQ(CCColor4B::Parse("1,2,3,4").ToString(), "1,2,3,4");
  EXPECT_THROW(CCColor4B::Parse("1,2,3"), FormatError);
  // A number too large for a byte raises a different error from a wrong count of parts.
  EXPECT_THROW(CCColor4B::Parse("1,2,3,256"), OverflowError);
  EXPECT_EQ(CCColor4F::Parse("1,0,0,0.5").A, 0.5f);
  // A fifth part does not throw, but alpha then falls back to 1.
  EXPECT_EQ(CCColor4F::Parse("1,0,0,0.5,0").A, 1);
}

TEST(CCAffineTransform, PutsEachNewStepFirstAndInverts) {
  using Affine = CCAffineTransform;
  const Affine moved = Affine::Translate(Affine::Identity, 10, 0);
  // The step added last is applied first. For (1,1): scaling gives (2,3), the quarter turn gives
  // (-3,2), and the move by 10 gives (7,2).
  const Affine all = Affine::Scale(Affine::Rotate(moved, MathHelper::PiOver2), 2, 3);
  EXPECT_TRUE(IsAt(all.Transform(CCPoint(1, 1)), {7, 2}));
  EXPECT_TRUE(IsAt(Affine::Concat(all, Affine::Invert(all)).Transform(CCPoint(4, 5)), {4, 5}));
  // Concat applies its left argument first, so the extra move takes 7 to 17.
  EXPECT_TRUE(IsAt(Affine::Concat(all, moved).Transform(CCPoint(1, 1)), {17, 2}));

  const CCRect bounds = all.Transform(CCRect(0, 0, 1, 1));
  EXPECT_TRUE(IsAt(bounds.LowerLeft(), {7, 0}));
  EXPECT_TRUE(IsAt(bounds.UpperRight(), {10, 2}));
}

TEST(CCAffineTransform, SettingTheRotationKeepsScaleAndSkew) {
  // The y axis is (3,3), of length sqrt(18) and skewed by -45 degrees. Setting the x rotation to 1
  // must turn both axes equally, so the y rotation becomes 1 - pi/4.
  CCAffineTransform transform{2, 0, 3, 3, 0, 0};
  transform.SetRotation(1);
  EXPECT_FLOAT_EQ(transform.GetRotation(), 1);
  EXPECT_NEAR(transform.GetRotationY(), 1 - MathHelper::PiOver4, 1e-6);
  EXPECT_FLOAT_EQ(transform.GetScaleX(), 2);
  EXPECT_FLOAT_EQ(transform.GetScaleY(), std::sqrt(18.0f));
}

TEST(CCBoundingBoxI, GrowsFromNullAndNeverOverflows) {
  CCBoundingBoxI box = CCBoundingBoxI::Null;
  EXPECT_EQ(box.Size().Width, 1);
  box.ExpandToPoint(3, 4);
  EXPECT_EQ(box, (CCBoundingBoxI{3, 4, 3, 4}));
  box.ExpandToCircle(0, 0, 2);
  EXPECT_EQ(CCRect(box), CCRect(-2, -2, 5, 6));
  // The x range -2 to 3 maps to 1 and -1.5. The ends are reordered and -1.5 is truncated towards
  // zero, giving -1 to 1.
  EXPECT_EQ(box.Transform({-0.5f, 0, 0, 1, 0, 0}), (CCBoundingBoxI{-1, -2, 1, 4}));
  // The squares exceed 32 bits, so the sum needs a wider type.
  EXPECT_EQ((CCPointI{300'000, 0}).Distance({0, 400'000}), 500'000);
}

TEST(Colours, EachKindConvertsInItsOwnWay) {
  // CCColor clamps: 1.5 becomes 255, -0.2 becomes 0, and 0.5 is cut from 127.5 to 127. Red sits in
  // the lowest byte.
  EXPECT_EQ(CCColor(1.5f, -0.2f, 0.5f).PackedValue(), 0xFF7F00FFu);
  EXPECT_EQ(CCColor(300, -1, 7, 9), CCColor(0x090700FFu));
  // CCColor4B neither scales nor clamps floats. It truncates and wraps: 300 - 256 = 44, and -1
  // becomes 255.
  EXPECT_EQ(CCColor4B(0.5f, 300.0f, -1.0f, 1.0f), CCColor4B(0, 44, 255, 1));
  // Alpha is multiplied in before it is dropped: 0.5 * 0.5 * 255 = 63.75, stored as 63.
  const CCColor3B premultiplied = CCColor4F(1, 0.5f, 0, 0.5f);
  EXPECT_EQ(premultiplied, (CCColor3B{127, 63, 0}));
  EXPECT_EQ(CCColor::FromNonPremultiplied(255, 100, 0, 128), CCColor(128, 50, 0, 128));
  // The amount 9 is clamped to 1, so the lerp ends at white. Scaling then halves alpha as well.
  EXPECT_EQ(CCColor::Lerp(CCColor::Black, CCColor::White, 9) * 0.5f, CCColor(127, 127, 127, 127));
  // Hue counts sixths of the circle, so 2.5 is halfway from green (2) to cyan (3).
  EXPECT_EQ(CCTypes::HSVToColor(2.5f, 1, 1), CCColor4F(0, 1, 0.5f, 1));
  EXPECT_EQ(CCTypes::HSVToColor(0, 0, 0.25f), CCColor4F(0.25f, 0.25f, 0.25f, 1));

  EXPECT_EQ(CCColor::DarkSeaGreen.ToString(), "{R:143 G:188 B:139 A:255}");
  EXPECT_EQ(CCColor::FlameOrange, CCColor(231, 60, 0));
  const CCColor orange = CCColor4B::Orange;
  EXPECT_EQ(orange, CCColor(255, 127, 0));
}

TEST(CCOGLES, MapsUnknownBlendFactorsToZero) {
  EXPECT_EQ(CCOGLES::GetBlendEnum(CCBlendFunc::AlphaBlend.Source), 0);
  EXPECT_EQ(CCOGLES::GetBlendEnum(CCBlendFunc::AlphaBlend.Destination), 5);
}

}  // namespace
}  // namespace RQAction
