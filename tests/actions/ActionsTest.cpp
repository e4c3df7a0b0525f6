/*
 * Checks what actions do to a node: moves, paths, rotations, colours, callbacks, tweens, orbits
 * and eases. `PositionAt` starts an action by hand and hands it one progress value, past the
 * manager, so that values such as 1.5 or NaN can be tried. `Finish` and `Sample` go through the
 * process's action manager in time steps, the first of which gives progress 0. Within a test the
 * blocks build on each other, as the node keeps the state that the block before left.
 */
#include "ActionFixtures.h"
#include "actions/math3d/CCCamera.h"
#include "engine/graphics/drawing/SpriteRenderer.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace RQAction {
namespace {

using Points = std::vector<CCPoint>;

class Actions : public testing::Test {
 protected:
  /// The node's position after the action has been started and given one progress value.
  CCPoint PositionAt(const std::shared_ptr<CCAction>& action, float time, CCPoint from = {}) {
    // The position must be set before the start, because actions take their starting point from
    // the node there.
    node->SetPosition(from);
    action->StartWithTarget(node.get());
    action->Update(time);
    return node->Position();
  }
  Vector3 Angles() const { return {node->RotationX(), node->RotationY(), node->RotationZ()}; }

  std::shared_ptr<CCSprite> node = New<CCSprite>();
};

// Actions on one node run side by side. The relative ones each add their share: 100 + 0 + 1 across
// and 0 + 50 + 2 up. In the second half the absolute move runs after the relative one in each
// step, so its position is the one that stays.
TEST_F(Actions, RelativeMovesAddUpAndAMoveToOverrulesThem) {
  node->RunAction(New<CCMoveBy>(1, CCPoint(100, 0)));
  node->RunAction(New<CCJumpBy>(1, CCPoint(0, 50), 30, 2));
  Finish(node, New<CCBezierBy>(1, CCPoint(9, 9), CCPoint(-9, 9), CCPoint(1, 2)));
  EXPECT_TRUE(IsAt(node->Position(), {101, 52}));

  node->RunAction(New<CCMoveBy>(1, CCPoint(100, 0)));
  Finish(node, New<CCMoveTo>(1, CCPoint(7, 8)));
  EXPECT_TRUE(IsAt(node->Position(), {7, 8}));
}

TEST_F(Actions, PathsPassThroughTheirPoints) {
  // Two jumps share the 200 units. A quarter of the time is the top of the first jump, at height
  // 50, and half of it is the landing between the two.
  const auto jump = New<CCJumpBy>(1, CCPoint(200, 0), 50, 2);
  EXPECT_EQ(PositionAt(jump, 0.25f), CCPoint(50, 50));
  EXPECT_EQ(PositionAt(jump, 0.5f), CCPoint(100, 0));

  // The numbers are two control points and the end. Halfway the weights are 1, 3, 3 and 1 eighths:
  // x is (10 + 30 + 330 + 110) / 8 = 60, and y is (0 + 300 + 300 + 0) / 8 = 75.
  const auto bezier = SceneObjectUtils::createCCBezierTo(1, std::array{10.0f, 100.0f, 110.0f, 100.0f, 110.0f, 0.0f});
  EXPECT_EQ(PositionAt(bezier, 0.5f, {10, 0}), CCPoint(60, 75));
  EXPECT_THROW(SceneObjectUtils::createCCBezierTo(1, std::array{1.0f}), OutOfRangeError);

  const Points corner{{0, 0}, {10, 0}, {10, 10}};
  const auto spline = New<CCCatmullRomTo>(3, corner);
  // Three points split the time into thirds, so 1/6 is the middle of the first stretch. The curve
  // dips below the line there because the third point pulls on it: -0.03125 * 10 = -0.3125. The
  // last point is already reached at 2/3.
  EXPECT_TRUE(IsAt(PositionAt(spline, 1 / 6.0f), {5, -0.3125f}));
  EXPECT_TRUE(IsAt(PositionAt(spline, 1 / 3.0f), {10, 0}));
  EXPECT_TRUE(IsAt(PositionAt(spline, 2 / 3.0f), {10, 10}));
  EXPECT_TRUE(IsAt(PositionAt(spline->Reverse(), 1), {0, 0}));
  EXPECT_TRUE(std::isnan(PositionAt(spline, NAN).X));
  // The reverse of a relative path is the same corner walked from its far end, with offsets from
  // that end: (10, 0) - (10, 10) gives (0, -10).
  EXPECT_THAT(*Cast<CCCardinalSplineBy>(New<CCCatmullRomBy>(3, corner)->Reverse())->Points,
              ElementsAre(CCPoint(0, 0), CCPoint(0, -10), CCPoint(-10, -10)));
  EXPECT_THROW(PositionAt(New<CCCatmullRomTo>(1, Points{}), 0), OutOfRangeError);
}

// Each action is started twice from different places, then copied after use. An end stored as an
// offset from the first start would miss the target on the second run.
TEST_F(Actions, AnAbsoluteActionKeepsItsEndOverRestartsAndCopies) {
  const CCPoint end(40, 30);
  const FiniteActionPointer actions[] = {New<CCMoveTo>(1, end), New<CCJumpTo>(1, end, 9, 1),
                                         New<CCBezierTo>(1, CCPoint(1, 2), CCPoint(3, 4), end), New<CCPlace>(end)};
  for (const auto& action : actions) {
    EXPECT_EQ(PositionAt(action, 1, {5, 5}), end);
    EXPECT_EQ(PositionAt(action, 1, {-5, 9}), end);
    EXPECT_EQ(PositionAt(action->Copy(), 1, {70, 1}), end);
  }
}

TEST_F(Actions, ASplineAddsOutsideMovesOnlyWhileTheyGoOn) {
  const auto spline = New<CCCardinalSplineTo>(1, Points{{0, 0}}, 0);
  PositionAt(spline, 0);
  // Moves from outside are summed up, but the sum is applied only in an update that finds a new
  // one. The nudge of 5 gives 5, no nudge gives the bare path's 0, and a nudge of 1 gives 5 + 1 =
  // 6.
  for (const auto& [nudge, expected] : {std::pair(5, 5), {0, 0}, {1, 6}}) {
    node->SetPositionX(node->PositionX() + nudge);
    spline->Update(0.5f);
    EXPECT_FLOAT_EQ(node->PositionX(), expected);
  }
}

TEST_F(Actions, RotationsTakeTheLongWayAndSkewsTheShort) {
  // The start angles are first brought within one turn: -370 becomes -10, and halfway to 0 is -5.
  // From 350 to 10 the turn goes down through 180, not up through 360.
  node->SetRotation(Vector3{0, -370, 350});
  PositionAt(New<CCRotateTo>(1, 0, 0, 10), 0.5f);
  EXPECT_EQ(Angles(), (Vector3{0, -5, 180}));
  // One angle for `CCRotateTo` sets x and y and brings z to 0, while one angle for `CCRotateBy` is
  // added to all three axes.
  Finish(node, New<CCRotateTo>(1, 90));
  EXPECT_EQ(Angles(), (Vector3{90, 90, 0}));
  Finish(node, New<CCRotateBy>(1, 5));
  EXPECT_EQ(Angles(), (Vector3{95, 95, 5}));

  node->SetRotation(Vector3{0, 90, 0});
  Finish(node, New<CCQuaternionBy>(1, Quaternion::Euler(-30, 0, 0)));
  EXPECT_TRUE(Near(Angles(), {330, 90, 0}));

  // The two skews wrap differently. 270 in x counts as 90, so halfway to 0 is 45; in y it stays
  // 270 and goes up to 360, so halfway is 315.
  node->SetSkewX(270);
  node->SetSkewY(270);
  PositionAt(New<CCSkewTo>(1, 0, 0), 0.5f);
  EXPECT_EQ(node->SkewX(), 45);
  EXPECT_EQ(node->SkewY(), 315);
}

TEST_F(Actions, ScalesGoToAValueOrMultiply) {
  node->CombineSceneObject(nullptr);
  // The flat scale goes from 1.5 to 1.5 * 2 = 3 and 1.5 * 4 = 6. The 3D scale is held apart from
  // it, so the last action leaves 3 and 6 alone.
  Finish(node, New<CCSequence>(New<CCScaleTo>(1, 1.5f), New<CCScaleBy>(1, 2, 4), New<CCScaleTo3D>(1, 7, 8, 9)));
  EXPECT_THAT((std::array{node->ScaleX(), node->ScaleY(), node->ScaleY3D(), node->ScaleZ3D()}),
              ElementsAre(3, 6, 8, 9));
}

// The override doubles the offset, which makes a second call visible: 3 becomes 6 when the
// initialiser runs once, and would be 12 if the constructor or the copy ran it again.
TEST_F(Actions, AConstructorReachesASubclassesInitialiserOnce) {
  struct DoubleMove : CopyableAs<DoubleMove, CCMoveBy> {
    using CopyableAs::CopyableAs;
    bool InitWithDuration(float duration, CCPoint delta) override {
      return CCMoveBy::InitWithDuration(duration, delta * 2);
    }
  };
  const auto move = New<DoubleMove>(1, CCPoint(3, 0));
  EXPECT_EQ(PositionAt(move, 1), CCPoint(6, 0));
  EXPECT_EQ(PositionAt(move->Copy(), 1), CCPoint(6, 0));
}

TEST_F(Actions, FadesAndTintsTruncateAndWrap) {
  const auto opacity = [&] { return node->Opacity(); };
  // Fractions are cut off, not rounded: 255 * 0.25 = 63.75 gives 63.
  EXPECT_THAT(Sample(node, New<CCFadeIn>(1), 0.25f, opacity), ElementsAre(0, 63, 127, 191, 255));
  EXPECT_THAT(Sample(node, New<CCFadeTo>(1, 55), 0.5f, opacity), ElementsAre(255, 155, 55));
  // Past the end the opacity goes below zero: 255 * (1 - 1.1) = -25.5 is cut to -25, which wraps
  // in a byte to 231.
  PositionAt(New<CCFadeOut>(1), 1.1f);
  EXPECT_EQ(opacity(), 256 - 25);

  node->SetColor({255, 128, 0});
  PositionAt(New<CCTintTo>(1, 0, 0, 0), 0.5f);
  EXPECT_EQ(node->Color(), (CCColor3B{127, 64, 0}));
  // The tint wraps in the same way: 127 + 173 = 300 gives 44, and 64 - 65 = -1 gives 255.
  Finish(node, New<CCTintBy>(1, 173, -65, 0));
  EXPECT_EQ(node->Color(), (CCColor3B{44, 255, 0}));

  // A plain node stands in for one without a colour or an opacity; the actions must still run to
  // their end on it.
  Finish(New<CCNode>(), New<CCSpawn>(New<CCFadeTo>(1, 0), New<CCTintBy>(1, 1, 1, 1)));
}

TEST_F(Actions, ABlinkLeavesTheNodeAsItFoundIt) {
  const auto visible = [&] { return int{node->Visible()}; };
  node->RunAction(New<CCShow>());
  EXPECT_TRUE(node->Visible());
  // Each of the two blinks takes half the time, hidden up to and including its middle and shown
  // after it: 0.25 is hidden, 0.375 shown. At the end the visibility from before the start is put
  // back.
  EXPECT_THAT(Sample(node, New<CCBlink>(1, 2), 0.125f, visible), ElementsAre(0, 0, 0, 1, 0, 0, 0, 1, 1));
  EXPECT_THAT(Sample(node, New<CCBlink>(1, 0), 0.5f, visible), ElementsAre(0, 0, 1));
  // The second blink starts in the step that passes 1, so the first must have restored the node by
  // then; otherwise the second would take "hidden" as the state to return to.
  EXPECT_THAT(Sample(node, New<CCRepeat>(New<CCBlink>(1, 1), 2), 0.75f, visible), ElementsAre(0, 1, 0, 1));
  Finish(node, New<CCRepeat>(New<CCToggleVisibility>(), 3));
  EXPECT_FALSE(node->Visible());
}

TEST_F(Actions, SpriteAlphaChangesItsRendererWhileThatExists) {
  const auto renderer = Testing::Spawn<SpriteRenderer>();
  renderer->Color = Color::Red();
  const auto fade = New<CCActionSpriteAlpha>(1, 1, 0.5f, renderer)->Copy();
  // The fade goes from 1 to 0.5 and holds there: progress 1.5 does not carry it on to 0.25.
  PositionAt(fade, 1.5f);
  EXPECT_EQ(renderer->Color, Color::Red().WithAlpha(0.5f));
  DestroyNow(renderer);
  Testing::RunFrames();
  // The action outlives its renderer here and must end normally without one.
  Finish(node, fade);
}

TEST_F(Actions, CallbacksGetTheirArgumentsAndOnlyThePlainOneIsGuarded) {
  const Testing::LogCapture log;
  ValueList seen;
  // The first callback throws, yet the ones after it still run, with the error only logged. The
  // second has no function at all, which is allowed.
  const auto script = New<CCSequence>(std::vector<FiniteActionPointer>{
      New<CCCallFunc>([] { throw IOError("guarded"); }), New<CCCallFunc>(), New<CCRemoveSelf>(),
      New<CCCallFuncN>([&](auto& target) { seen.push_back(target); }),
      New<CCCallFuncND>([&](auto& target, const Value& data) { seen.insert(seen.end(), {target, data}); }, 7),
      New<CCCallFuncO>([&](const Value& object) { seen.push_back(object); }, "text")});
  Finish(node, script->Copy());
  EXPECT_TRUE(seen == (ValueList{node, node, 7, "text"}));
  EXPECT_TRUE(log.Contains("guarded"));

  // A callback that takes an argument is not guarded, so its error comes out of the manager's
  // update.
  node->RunAction(New<CCCallFuncO>([](auto&) { throw IOError("open"); }, 0));
  EXPECT_THROW(StepActions(1), IOError);
}

TEST_F(Actions, ATweenReportsToItsCallbackOrElseToItsNode) {
  struct Receiver : CCNode, ICCActionTweenDelegate {
    void UpdateTweenAction(float value, const std::string& key) override { Seen.push_back(Concat(key, value)); }
    Trace Seen;
  };
  const auto receiver = New<Receiver>();
  // Steps of 0.5 give progress 0, 0.5 and 1, hence 0, 50 and 100. The copy has no callback, so the
  // values go to the node with the key.
  Finish(receiver, New<CCActionTween>(1, "x", 0, 100)->Copy(), 0.5f);
  const auto note = [&](float value, const std::string&) { receiver->Seen.push_back(Concat(value)); };
  Finish(receiver, New<CCActionTween>(1, "y", 2, 4, note)->Reverse(), 1);
  EXPECT_THAT(receiver->Seen, ElementsAre("x0", "x50", "x100", "4", "2"));
}

TEST_F(Actions, AnOrbitStartsFromTheCameraWhereItIsNotToldOtherwise) {
  // NaN stands for "take it from the camera": here the radius and both starting angles. That is
  // why a node without a camera cannot run it.
  const auto orbit = New<CCOrbitCamera>(1, NAN, 0, NAN, 0, NAN, 90);
  EXPECT_THROW(node->RunAction(orbit), NullReferenceError);

  node->Camera = New<CCCamera>();
  node->Camera->SetCenterXyz(1, 1, 1);
  // The eye is 10 units from the centre along x. A quarter turn about z moves it to 10 units along
  // y, from (-9, 1, 1) to (1, -9, 1), and the reverse brings it back.
  node->Camera->SetEyeXyz(-9, 1, 1);
  const auto eye = [&] { return std::make_from_tuple<Vector3>(node->Camera->Eye().Components()); };
  Finish(node, orbit);
  EXPECT_TRUE(Near(eye(), {1, -9, 1}));
  Finish(node, orbit->Reverse());
  EXPECT_TRUE(Near(eye(), {-9, 1, 1}));
}

TEST_F(Actions, AmplitudeActionsShapeTheirInnerActionsFactor) {
  // Makes both inputs visible in one position: x is the amplitude factor and y the progress, which
  // must come through unshaped.
  struct Shaken : CopyableAs<Shaken, CCActionInterval> {
    void SetAmplitudeRate(float rate) override { Target()->SetPositionX(rate); }
    void Update(float time) override { Target()->SetPositionY(time); }
  };
  // The rate is set before copying, so the results also show that a copy keeps it.
  const auto squared = [](auto action) { return action->Rate = 2, action->Copy(); };
  // With a rate of 2 at 0.75 the factors are 0.75 squared, then (1 - 0.75) squared, then 0.5
  // squared, since the last one rises to 1 at the middle and falls again: 2 - 1.5 = 0.5.
  EXPECT_EQ(PositionAt(squared(New<CCAccelAmplitude>(New<Shaken>(), 1)), 0.75f), CCPoint(0.5625f, 0.75f));
  EXPECT_EQ(PositionAt(squared(New<CCDeccelAmplitude>(New<Shaken>(), 1)), 0.75f), CCPoint(0.0625f, 0.75f));
  EXPECT_EQ(PositionAt(squared(New<CCAccelDeccelAmplitude>(New<Shaken>(), 1)), 0.75f), CCPoint(0.25f, 0.75f));
}

TEST_F(Actions, EasesHandOnTheirCurveAndReverseToTheirOpposite) {
  const auto unit = [] { return New<CCMoveBy>(1, CCPoint(1, 0)); };
  const struct {
    IntervalActionPointer ease;
    // The values need not end at 1: two of the exponential curves stop just short of it, the
    // Hermite curve comes back to 0, and the custom function is handed on unclamped as 2.
    float at_quarter, at_three_quarters, at_end, reverse_at_quarter;
  } cases[] = {
      {New<CCEaseRateAction>(unit(), 2), 0.25f, 0.75f, 1, 0.25f},
      {New<CCEaseIn>(unit(), 2), 0.0625f, 0.5625f, 1, 0.5f},
      {New<CCEaseOut>(unit(), 2), 0.5f, 0.86603f, 1, 0.0625f},
      {New<CCEaseInOut>(unit(), 2), 0.125f, 0.875f, 1, 0.125f},
      {New<CCEaseBackIn>(unit()), -0.06414f, 0.18259f, 1, 0.81741f},
      {New<CCEaseBackOut>(unit()), 0.81741f, 1.06414f, 1, -0.06414f},
      {New<CCEaseBackInOut>(unit()), -0.09968f, 1.09968f, 1, -0.09968f},
      {New<CCEaseBounceIn>(unit()), 0.02734f, 0.52734f, 1, 0.47266f},
      {New<CCEaseBounceOut>(unit()), 0.47266f, 0.97266f, 1, 0.02734f},
      {New<CCEaseBounceInOut>(unit()), 0.11719f, 0.88281f, 1, 0.11719f},
      {New<CCEaseSineIn>(unit()), 0.07612f, 0.61732f, 1, 0.38268f},
      {New<CCEaseSineOut>(unit()), 0.38268f, 0.92388f, 1, 0.07612f},
      {New<CCEaseSineInOut>(unit()), 0.14645f, 0.85355f, 1, 0.14645f},
      {New<CCEaseExponentialIn>(unit()), 0.00452f, 0.17578f, 0.999f, 0.82322f},
      {New<CCEaseExponentialOut>(unit()), 0.82322f, 0.99448f, 1, 0.00452f},
      {New<CCEaseExponentialInOut>(unit()), 0.01563f, 0.98438f, 0.99951f, 0.01563f},
      {New<CCEaseElasticIn>(unit()), -0.00552f, 0.08839f, 1, 0.91161f},
      {New<CCEaseElasticOut>(unit(), 0.5f), 1.17678f, 1.00552f, 1, -0.00552f},
      {New<CCEaseElasticInOut>(unit(), 0), 0.01197f, 0.98803f, 1, 0.01197f},
      {New<CCEaseCubicIn>(unit()), 0.01563f, 0.42188f, 1, 0.57813f},
      {New<CCEaseCubicOut>(unit()), 0.57813f, 0.98438f, 1, 0.01563f},
      {New<CCEaseCubicHermite>(unit()), -0.32813f, 0.06563f, 0, 0.57813f},
      {New<CCEaseCustom>(unit(), [](float time) { return time * 2; }), 0.5f, 1.5f, 2, -1.5f},
  };
  // The inner move covers one unit in x, so the position is the eased value itself. Each ease is
  // started anew between checks, and its copy is tried as well.
  for (const auto& [ease, at_quarter, at_three_quarters, at_end, reverse_at_quarter] : cases) {
    SCOPED_TRACE(ease->ToString());
    EXPECT_NEAR(PositionAt(ease, 0.25f).X, at_quarter, 2e-5);
    EXPECT_NEAR(PositionAt(ease->Copy(), 0.75f).X, at_three_quarters, 2e-5);
    EXPECT_NEAR(PositionAt(ease, 1).X, at_end, 2e-5);
    // The reversed move runs towards -1, so its sign is turned to compare the curve alone. For
    // `CCEaseIn` with a rate of 2 the reverse uses a rate of 1/2: 0.25 to the power of 0.5 is 0.5.
    EXPECT_NEAR(-PositionAt(ease->Reverse(), 0.25f).X, reverse_at_quarter, 2e-5);
  }
}

}  // namespace
}  // namespace RQAction
