/*
 * Plays composite actions on one node in fixed time steps and compares what their children did
 * with an exact expectation. The evidence is either a trace that probes and notes append to while
 * they run, or the node's x after each step. TraceOf empties the trace as it returns it, and
 * PathOf first moves the node back to 0, so several runs can share one fixture. An action's first
 * step counts as time 0, so a run of n steps covers n - 1 intervals.
 */
#include "ActionFixtures.h"
#include "actions/ActionErrors.h"

namespace RQAction {
namespace {

using List = std::vector<FiniteActionPointer>;

class Composites : public testing::Test {
 protected:
  std::shared_ptr<Probe> Part(std::string name, float duration = 1) { return New<Probe>(trace, name, duration); }
  Trace TraceOf(std::shared_ptr<CCAction> action, float dt) {
    Finish(node, action, dt);
    return std::exchange(trace, {});
  }
  std::vector<float> PathOf(std::shared_ptr<CCAction> action, float dt) {
    node->SetPosition(0, 0);
    return Sample(node, action, dt, [&] { return node->PositionX(); });
  }

  Trace trace;
  std::shared_ptr<CCNode> node = New<CCNode>();
};

TEST_F(Composites, ASequenceFinishesEachChildBeforeTheNextStarts) {
  EXPECT_THAT(TraceOf(New<CCSequence>(Part("a"), Note(trace, "call")), 0.5f),
              ElementsAre("a start", "a 0", "a 0.5", "a 1", "a stop", "call"));

  const auto four = New<CCSequence>(List{Part("a"), Part("b"), Part("c"), Part("d")});
  // After the zero step, one step of 3.5 s crosses d', c' and b' whole and ends halfway through
  // a', so c' and b' receive nothing but their final 1. The share of a' is matched by prefix,
  // which leaves room for rounding.
  EXPECT_THAT(TraceOf(four->Reverse(), 3.5f),
              ElementsAre("d' start", "d' 0", "d' 1", "d' stop", "c' start", "c' 1", "c' stop", "b' start", "b' 1",
                          "b' stop", "a' start", testing::StartsWith("a' 0."), "a' 1", "a' stop"));
}

TEST_F(Composites, ASequencePlayedBackwardsRewindsItsSecondChild) {
  // Reversed time begins at the end: the sequence is first set to 1, which runs a through and
  // leaves b at 1. At 1.5 s of 2 the inner time is 0.25, so b goes back to 0 and stops before a
  // starts again at 0.5.
  EXPECT_THAT(
      TraceOf(New<CCReverseTime>(New<CCSequence>(Part("a"), Part("b"))), 1.5f),
      ElementsAre("a start", "a 1", "a stop", "b start", "b 1", "b 0", "b stop", "a start", "a 0.5", "a 0", "a stop"));
}

TEST_F(Composites, AnEndlessChildTakesOverWhenLastAndIsSkippedWhenFirst) {
  const auto first = New<CCSequence>(New<CCRepeatForever>(Part("loop")), Part("b"));
  for (const auto& action : {first->Copy(), Cast<CCAction>(first)}) {
    EXPECT_THAT(TraceOf(action, 1), ElementsAre("loop start", "b start", "b 0", "b 1", "b stop"));
  }

  node->RunAction(New<CCSequence>(New<CCDelayTime>(0.5f), New<CCRepeatForever>(Part("loop"))));
  // Step two passes the 0.5 s delay and starts the loop, whose own clock begins at 0 in step
  // three. Step four gives 0.75, and step five splits 1.5 into the end of one round and 0.5 of the
  // next.
  StepActions(0.75f, 5);
  EXPECT_THAT(trace, ElementsAre("loop start", "loop 0", "loop 0.75", "loop 1", "loop start", "loop 0", "loop 0.5"));
  EXPECT_EQ(node->NumberOfRunningActions(), 1);
}

TEST_F(Composites, AShorterChildKeepsItsOwnPace) {
  const auto move = [](float duration, float x) { return New<CCMoveBy>(duration, CCPoint(x, 0)); };
  const auto spawn = New<CCSpawn>(move(2, 4), move(1, 100));
  EXPECT_THAT(PathOf(spawn, 0.5f), ElementsAre(0, 51, 102, 103, 104));
  // The reverse spends the short move's waiting time first: 1 per step, then 51 per step.
  EXPECT_THAT(PathOf(spawn->Reverse(), 0.5f), ElementsAre(0, -1, -2, -53, -104));

  const auto list = std::make_shared<List>(List{move(1, 100), move(2, 4)});
  EXPECT_THAT(PathOf(New<CCParallel>(list), 0.5f), ElementsAre(0, 51, 102, 103, 104));
  // The shorter move was wrapped in a sequence inside the caller's own list.
  EXPECT_TRUE(Cast<CCSequence>(list->front()));
  EXPECT_THAT(PathOf(New<CCParallel>(), 1), ElementsAre(0));
  EXPECT_THAT(PathOf(New<CCSpeed>(move(2, 4), 2), 0.5f), ElementsAre(0, 2, 4));
}

TEST_F(Composites, AnInstantChildActsOnceForEachStart) {
  const auto f = [&] { return Note(trace, "f"); };
  const std::pair<FiniteActionPointer, size_t> cases[] = {
      {New<CCSequence>(f(), f()), 2},
      {New<CCSequence>(f(), f(), f()), 3},
      {New<CCSequence>(List{f()}), 1},
      {New<CCSpawn>(f(), f()), 2},
      {New<CCSpawn>(List{f(), f(), f(), New<CCDelayTime>(1)}), 3},
      {New<CCParallel>(List{f(), f()}), 2},
      {New<CCTargetedAction>(New<CCNode>(), f()), 1},
      {New<CCReverseTime>(f()), 1},
      {New<CCRepeat>(f(), 0), 0},
      {New<CCRepeat>(f(), 5), 5},
      {New<CCRepeat>(New<CCSpawn>(f(), f()), 3), 6},
      {New<CCRepeat>(New<CCSequence>(f(), New<CCDelayTime>(0.5f), f()), 3), 6},
      {New<CCSequence>(New<CCRepeat>(New<CCDelayTime>(1), 2), f()), 1},
  };
  for (const auto& [action, calls] : cases) {
    SCOPED_TRACE(Concat(action, " with ", calls, " calls"));
    // The second pass replays the same object, which must act again after it has finished.
    for (int start = 0; start < 2; ++start) EXPECT_EQ(TraceOf(action, 0.25f).size(), calls);
    EXPECT_EQ(TraceOf(action->Reverse(), 0.25f).size(), calls);
  }
}

TEST_F(Composites, ARepeatRunsExactlyItsCountAtAnyFrameRate) {
  const auto move = [] { return New<CCMoveBy>(1, CCPoint(100, 0)); };
  EXPECT_THAT(PathOf(New<CCRepeat>(move(), 2), 0.25f), ElementsAre(0, 25, 50, 75, 100, 125, 150, 175, 200));

  for (uint32_t times = 1; times <= 30; ++times) {
    for (const float dt : {1 / 30.0f, 0.25f, 1.0f, 2.7f, 99.0f}) {
      // PathOf does not empty the trace, so entries of the previous round would be counted too.
      trace.clear();
      const auto path = PathOf(New<CCRepeat>(New<CCSequence>(move(), Note(trace, "run")), times), dt);
      EXPECT_EQ(path.back(), 100.0f * times) << times << " at " << dt;
      EXPECT_EQ(trace.size(), times) << times << " at " << dt;
      EXPECT_TRUE(std::ranges::is_sorted(path)) << times << " at " << dt;
    }
  }
}

TEST_F(Composites, ATargetedActionMovesTheOtherNode) {
  const auto other = New<CCNode>();
  EXPECT_THAT(PathOf(New<CCTargetedAction>(other, New<CCMoveBy>(1, CCPoint(8, 0))), 1), ElementsAre(0, 0));
  EXPECT_EQ(other->PositionX(), 8);
}

TEST_F(Composites, FollowingKeepsToTheEdgesOfTheWorld) {
  const auto hero = New<CCNode>();
  hero->SetPosition(5000, 100);
  // The numbers fit a view of 1334 by 750: centring the hero gives 667 - 5000 = -4333 and 375 -
  // 100 = 275. The second world stops x at 1334 - 2000 = -666 and y at 0. A world only 550 high is
  // centred at (750 - 550) / 2 = 100, and one as large as the view leaves the node at (1, 1).
  const std::pair<CCRect, CCPoint> cases[] = {
      {CCRect::Zero, {-4333, 275}},
      {{0, 0, 2000, 2000}, {-666, 0}},
      {{0, 0, 9000, 550}, {-4333, 100}},
      {{0, 0, 1334, 750}, {1, 1}},
  };
  for (const auto& [world, expected] : cases) {
    node->SetPosition(1, 1);
    node->RunAction(New<CCFollow>(hero, world)->Copy());
    StepActions(1, 2);
    EXPECT_EQ(node->Position(), expected);
    EXPECT_EQ(node->NumberOfRunningActions(), 1);
    node->StopAllActions();
  }
}

TEST_F(Composites, RefuseMissingChildren) {
  EXPECT_THROW(New<CCSequence>(List{}), OutOfRangeError);
  EXPECT_THROW(New<CCSpawn>(Part("a"), nullptr), NullReferenceError);
  EXPECT_THROW(New<CCRepeat>(nullptr, 2), NullReferenceError);
  EXPECT_THROW(New<CCEaseSineIn>(nullptr), NullReferenceError);
  EXPECT_THROW(New<CCSequence>(Part("a"), New<CCFadeTo>(1, 0))->Reverse(), NotImplementedError);
  EXPECT_THROW(New<CCEaseSineIn>(New<CCEaseElastic>(Part("a")))->Reverse(), NullReferenceError);
  EXPECT_THROW(node->RunAction(New<CCAccelAmplitude>(New<CCShow>(), 1)), NullReferenceError);
}

}  // namespace
}  // namespace RQAction
