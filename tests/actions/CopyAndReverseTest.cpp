/*
 * Builds a catalogue of actions and holds every entry to the same rules: a copy behaves like a new
 * action, and a relative action followed by its reverse leaves the node as it was. The catalogue
 * stores makers rather than actions, because each check needs several unused instances of the same
 * kind. An action is judged by its film, the node's whole state after each of a fixed number of
 * steps, so two actions are equal when their films are.
 */
#include "ActionFixtures.h"
#include "actions/math3d/CCCamera.h"

namespace RQAction {
namespace {

using Maker = std::function<std::shared_ptr<CCAction>()>;
using State = std::vector<float>;

// Returns a function that builds a new action on every call. An argument that is itself a Maker is
// called each time, so two results never share an inner action. Other arguments are captured by
// value, which means that a node pointer among them refers to the same node in every result.
template <class Action, class... Arguments>
Maker Make(Arguments... arguments) {
  const auto fresh = [](const auto& argument) {
    if constexpr (std::same_as<decltype(argument), const Maker&>) {
      return Cast<CCActionInterval>(argument());
    } else {
      return argument;
    }
  };
  return [=] { return New<Action>(fresh(arguments)...); };
}

template <class... Eases>
std::vector<Maker> Eased(auto... arguments) {
  return {Make<Eases>(arguments...)...};
}

const Maker kMove = Make<CCMoveBy>(1.0f, CCPoint(30, -20));
const Maker kTurn = Make<CCRotateBy>(0.5f, 10.0f, 20.0f, 30.0f);
const std::vector<CCPoint> kPoints{{0, 0}, {10, 0}, {10, 10}};

/// The actions that their reverse undoes.
std::vector<Maker> Relative() {
  // An entry belongs here only if its reverse restores every value that StateOf reads, starting
  // from NewNode. CCFlipX(true) qualifies because that node starts unflipped.
  std::vector<Maker> all{
      kMove,
      kTurn,
      Make<CCJumpBy>(1.0f, CCPoint(9, 4), 5.0f, 3u),
      Make<CCBezierBy>(1.0f, CCPoint(0, 9), CCPoint(9, 9), CCPoint(9, 1)),
      Make<CCCardinalSplineBy>(1.0f, kPoints, 0.2f),
      Make<CCCatmullRomBy>(1.0f, kPoints),
      Make<CCScaleBy>(1.0f, 2.0f, 4.0f),
      Make<CCSkewBy>(1.0f, 20.0f, 30.0f),
      Make<CCQuaternionBy>(1.0f, Quaternion::Euler(10, 20, 30)),
      Make<CCTintBy>(1.0f, 200, -200, 5),
      Make<CCFadeOut>(1.0f),
      Make<CCBlink>(1.0f, 3u),
      Make<CCHide>(),
      Make<CCToggleVisibility>(),
      Make<CCFlipX>(true),
      Make<CCFlipY>(true),
      Make<CCDelayTime>(1.0f),
      Make<CCExtraAction>(),
      Make<CCRemoveSelf>(),
      Make<CCProgressFromTo>(1.0f, 0.0f, 50.0f),
      Make<CCSequence>(kMove, kTurn, kMove),
      Make<CCSpawn>(kMove, kTurn),
      Make<CCRepeat>(kMove, 3u),
      [] { return New<CCParallel>(std::vector{Cast<CCFiniteTimeAction>(kMove()), Cast<CCFiniteTimeAction>(kTurn())}); },
  };
  for (const auto& family : {
           Eased<CCActionEase, CCEaseBackIn, CCEaseBackOut, CCEaseBackInOut, CCEaseBounceIn, CCEaseBounceOut,
                 CCEaseBounceInOut, CCEaseSineIn, CCEaseSineOut, CCEaseSineInOut, CCEaseCubicIn, CCEaseCubicOut,
                 CCEaseExponentialInOut>(kMove),
           Eased<CCEaseRateAction, CCEaseIn, CCEaseOut, CCEaseInOut, CCEaseElasticIn, CCEaseElasticOut,
                 CCEaseElasticInOut, CCAccelAmplitude, CCDeccelAmplitude, CCAccelDeccelAmplitude>(kMove, 0.7f),
       }) {
    all.insert(all.end(), family.begin(), family.end());
  }
  return all;
}

std::vector<Maker> All() {
  // One leader serves every CCFollow that the maker builds, so the source, its copy and the new
  // action all follow the same node.
  const auto leader = New<CCNode>();
  std::vector<Maker> all = Relative();
  all.insert(all.end(), {
                            Make<CCMoveTo>(1.0f, CCPoint(9, 4)),
                            Make<CCMoveBy3D>(1.0f, Vector3{1, 2, 3}),
                            Make<CCPlace>(CCPoint(9, 4)),
                            Make<CCJumpTo>(1.0f, CCPoint(9, 4), 5.0f, 3u),
                            Make<CCBezierTo>(1.0f, CCPoint(0, 9), CCPoint(9, 9), CCPoint(9, 1)),
                            Make<CCCardinalSplineTo>(1.0f, kPoints, 0.2f),
                            Make<CCCatmullRomTo>(1.0f, kPoints),
                            Make<CCScaleTo>(1.0f, 2.0f, 4.0f),
                            Make<CCScaleTo3D>(1.0f, 2.0f),
                            Make<CCRotateTo>(1.0f, 45.0f),
                            Make<CCSkewTo>(1.0f, 20.0f, 30.0f),
                            Make<CCFadeIn>(1.0f),
                            Make<CCFadeTo>(1.0f, 9),
                            Make<CCTintTo>(1.0f, 1, 2, 3),
                            Make<CCShow>(),
                            Make<CCProgressTo>(1.0f, 50.0f),
                            Make<CCActionCamera>(1.0f),
                            Make<CCOrbitCamera>(1.0f, 1e7f, 1e7f, 10.0f, 20.0f, 30.0f, 40.0f),
                            Make<CCCallFuncN>([](const std::shared_ptr<CCNode>& node) { node->SetPositionX(77); }),
                            Make<CCRepeatForever>(kMove),
                            Make<CCReverseTime>(kMove),
                            Make<CCSpeed>(kMove, 3.0f),
                            Make<CCTargetedAction>(New<CCNode>(), kMove),
                            Make<CCFollow>(leader, CCRect(0, 0, 2000, 500)),
                            Make<CCEaseElastic>(kMove),
                            Make<CCEaseExponentialIn>(kMove),
                            Make<CCEaseExponentialOut>(kMove),
                            Make<CCEaseCubicHermite>(kMove),
                            Make<CCEaseCustom>(kMove, [](float time) { return time * time; }),
                        });
  return all;
}

/// A node with nothing at its default, so that an absolute action cannot pass for a relative one.
std::shared_ptr<CCSprite> NewNode() {
  auto node = New<CCSprite>();
  node->CombineSceneObject(nullptr);
  node->SetPosition(3, 4);
  node->SetRotation(5);
  node->SetScale(1.5f);
  node->SetSkewX(6);
  node->SetColor({100, 110, 120});
  // StateOf reads the camera's eye through this pointer without a check, so every filmed node
  // needs a camera.
  node->Camera = New<CCCamera>();
  return node;
}

State StateOf(const CCSprite& node) {
  // Flags, bytes and counts all become floats, so that one vector comparison covers a frame. The
  // number of running actions is among them, which makes an action that ends a step early or late
  // show up as a difference.
  const auto floats = [](auto... values) { return State{static_cast<float>(values)...}; };
  return floats(node.PositionX(), node.PositionY(), node.Position3D().z, node.RotationX(), node.RotationY(),
                node.RotationZ(), node.ScaleX(), node.ScaleY(), node.ScaleZ3D(), node.SkewX(), node.SkewY(),
                node.Visible(), node.Opacity(), node.Color().R, node.Color().G, node.FlipX, node.FlipY,
                node.Camera->Eye().X, node.NumberOfRunningActions());
}

std::vector<State> Film(const std::shared_ptr<CCAction>& action) {
  const auto node = NewNode();
  node->RunAction(action);
  std::vector<State> frames;
  // The first step counts as time 0, so 18 steps cover 17 * 0.2 = 3.4 s. That outlasts the longest
  // finite entry, three rounds of a one-second move, and the frames after its end are compared as
  // well.
  for (int frame = 0; frame < 18; ++frame) {
    StepActions(0.2f);
    frames.push_back(StateOf(*node));
  }
  node->StopAllActions();
  return frames;
}

TEST(EveryAction, HasACopyThatBehavesLikeItEvenWhenTakenInMidRun) {
  for (const Maker& make : All()) {
    const auto source = make();
    SCOPED_TRACE(source->ToString());
    const auto expected = Film(make());

    const auto busy = NewNode();
    // The source runs from another position than the filmed nodes, so a copy that carried over its
    // starting point would give a different film.
    busy->SetPosition(-50, 60);
    busy->RunAction(source);
    // The first step is the zero step, so the copy is taken 0.2 s into the run.
    StepActions(0.2f, 2);
    const auto copy = source->Copy(), zone = make();
    EXPECT_EQ(&copy->GetClass(), &source->GetClass());
    EXPECT_EQ(copy->Target(), nullptr);
    // The tag is set after the first copy was taken and reaches only the second, which is written
    // into an existing action.
    source->Tag = 7;
    EXPECT_EQ(source->Copy(zone), zone);
    EXPECT_EQ(zone->Tag, 7);
    EXPECT_THROW(source->Copy(New<CCAction>()), InvalidCastError);

    // The source runs on meanwhile, which would disturb any inner action that the two shared.
    if (Cast<CCReverseTime>(source)) busy->StopAllActions();
    // Films are compared without a tolerance: a copy has to do the same arithmetic as a new
    // action.
    EXPECT_EQ(Film(copy), expected);
    EXPECT_EQ(Film(zone), expected);
    busy->StopAllActions();
  }
}

TEST(EveryRelativeAction, IsUndoneByItsReverse) {
  for (const Maker& make : Relative()) {
    const auto action = Cast<CCFiniteTimeAction>(make());
    const auto node = NewNode();
    const State before = StateOf(*node);
    Finish(node, action);
    // The reverse is requested only after the forward run has ended, and it starts from wherever
    // that run left the node.
    Finish(node, action->Reverse());
    // Going there and back adds rounding errors, hence the tolerance.
    EXPECT_THAT(StateOf(*node), testing::Pointwise(testing::FloatNear(1e-3f), before)) << action->ToString();
  }
}

TEST(EveryAbsoluteMove, HasACopyThatReversesAsANewOneDoesAfterTheSourceHasRun) {
  for (const Maker& make : {Make<CCMoveTo>(1.0f, CCPoint(9, 4)), Make<CCJumpTo>(1.0f, CCPoint(9, 4), 5.0f, 3u),
                            Make<CCBezierTo>(1.0f, CCPoint(0, 9), CCPoint(9, 9), CCPoint(9, 1))}) {
    const auto source = Cast<CCFiniteTimeAction>(make());
    SCOPED_TRACE(source->ToString());
    // A finished run leaves the source with whatever it worked out from its starting position.
    // Neither way of copying may pass that on, since the reverse of the copy has to match the
    // reverse of an action that never ran.
    Finish(NewNode(), source);
    const auto fresh = Cast<CCFiniteTimeAction>(make());
    for (const auto& copy : {source->Copy(), Cast<CCAction>(source->Copy(make()))}) {
      EXPECT_EQ(Film(Cast<CCFiniteTimeAction>(copy)->Reverse()), Film(fresh->Reverse()));
    }
  }
}

}  // namespace
}  // namespace RQAction
