/*
 * Pins down how the action manager steps actions: when they start and stop, in which order nodes
 * get their turn, and what happens when a callback adds, removes, pauses or throws in the middle
 * of a pass. Probes write each call they get into one shared trace, and a pass returns what was
 * written during it. The tests use the process's manager, except where a node is given its own.
 */
#include "ActionFixtures.h"

namespace RQAction {
namespace {

class ActionManager : public testing::Test {
 protected:
  std::shared_ptr<Probe> Run(const std::shared_ptr<CCNode>& on, std::string name, float duration = 1) {
    return Cast<Probe>(on->RunAction(New<Probe>(trace, name, duration)));
  }
  // Clearing first drops the "start" lines that `Run` has written, so only starts made during the
  // pass show up.
  Trace Pass(float dt = 0.5f) {
    trace.clear();
    StepActions(dt);
    return trace;
  }

  Trace trace;
  CCActionManager& manager = *RQActionBehaviour::GetActionManagerInstance();
  std::shared_ptr<CCNode> node = New<CCNode>(), other = New<CCNode>();
};

TEST_F(ActionManager, StartsAtOnceDropsTheFirstFrameAndStopsAtTheEnd) {
  const auto action = Run(node, "a", 2);
  Run(node, "instant", 0);
  EXPECT_THAT(trace, ElementsAre("a start", "instant start"));
  // The first step counts as no time at all, whatever its length: 9 seconds still give progress 0.
  // The later step of 0.5 gives 0.5 / 2 = 0.25, and a long last step is held at 1.
  EXPECT_THAT(Pass(9), ElementsAre("a 0", "instant 0"));
  EXPECT_THAT(Pass(0), ElementsAre("a 0", "instant 0"));
  EXPECT_THAT(Pass(), ElementsAre("a 0.25", "instant 1", "instant stop"));
  EXPECT_THAT(Pass(9), ElementsAre("a 1", "a stop"));
  EXPECT_EQ(action->Target(), nullptr);
  EXPECT_EQ(action->OriginalTarget(), node.get());
  EXPECT_EQ(node->NumberOfRunningActions(), 0);
}

TEST_F(ActionManager, FindsAndRemovesTheFirstActionWithATagWithoutStoppingIt) {
  const auto first = Run(node, "a"), second = Run(node, "b"), third = Run(node, "c");
  first->Tag = second->Tag = 7;
  // Two actions carry the tag, but only the first goes. It is removed without a call to `Stop`, so
  // the trace has no "a stop" and the action keeps its target.
  node->StopActionByTag(7);
  node->StopAction(third);
  EXPECT_EQ(node->GetActionByTag(7), second);
  EXPECT_THAT(Pass(), ElementsAre("b 0"));
  EXPECT_EQ(first->Target(), node.get());
}

TEST_F(ActionManager, APauseLastsAsLongAsTheNodeHasActions) {
  Run(node, "a");
  Run(other, "b");
  Pass();
  manager.PauseTarget(node.get());
  // Only newly paused nodes are returned. `node` was paused before, so resuming the list leaves it
  // paused, and "c" inherits that.
  const auto paused = manager.PauseAllRunningActions();
  EXPECT_THAT(paused, ElementsAre(other));
  manager.ResumeTargets(paused);
  Run(node, "c");
  EXPECT_THAT(Pass(), ElementsAre("b 0.5"));

  other->RunAction(New<CCCallFunc>([&] {
    // Removing the last action ends the pause, so "d" runs. Its first step comes one pass later,
    // because the turn of `node` has already gone by.
    node->StopAllActions();
    Run(node, "d");
  }));
  Pass();
  EXPECT_THAT(Pass(), ElementsAre("d 0"));
}

TEST_F(ActionManager, WhatACallbackAddsIsSteppedInThatPassUnlessItsNodeIsBehindOrNew) {
  const auto behind = New<CCNode>(), fresh = New<CCNode>();
  // The order of first actions is the order of turns: `behind`, then `node`, then `other`. `other`
  // keeps its place even though the callback empties it before adding "ahead".
  behind->RunAction(New<CCDelayTime>(9));
  node->RunAction(New<CCCallFunc>([&] {
    other->StopAllActions();
    for (const auto& [on, name] : {std::pair(behind, "behind"), {fresh, "fresh"}, {other, "ahead"}, {node, "own"}})
      Run(on, name);
    trace.clear();
  }));
  Run(other, "removed");
  EXPECT_THAT(Pass(), ElementsAre("own 0", "ahead 0"));
  EXPECT_THAT(Pass(), ElementsAre("behind 0", "own 0.5", "ahead 0.5", "fresh 0"));
}

TEST_F(ActionManager, RemovingDuringAPassSkipsNothingElse) {
  const auto before = Run(node, "before");
  std::shared_ptr<Probe> after;
  node->RunAction(New<CCCallFunc>([&] {
    // One removal hits an action already stepped and the other one still to come. Neither may
    // shift the loop so that "last" is missed.
    node->StopAction(before);
    node->StopAction(after);
  }));
  after = Run(node, "after");
  Run(node, "last");
  EXPECT_THAT(Pass(), ElementsAre("before 0", "last 0"));

  // Clearing stops other actions from being stepped, but the sequence that is running finishes its
  // current step.
  node->RunAction(New<CCSequence>(New<CCCallFunc>(RQActionBehaviour::Clear), Note(trace, "rest of the step")));
  Run(node, "cleared");
  Run(other, "cleared too");
  EXPECT_THAT(Pass(), ElementsAre("last 0.5", "rest of the step"));
  EXPECT_THAT(Pass(), IsEmpty());
}

TEST_F(ActionManager, AnActionThatThrowsIsDroppedAndTheNextPassIsNormal) {
  node->RunAction(New<CCCallFuncN>([](auto&) { throw IOError("no"); }));
  Run(node, "a");
  Run(other, "b");
  // The error ends the pass before "a" and "b" are reached, so the next pass is still their first
  // and gives 0.
  EXPECT_THROW(Pass(), IOError);
  EXPECT_THAT(Pass(), ElementsAre("a 0", "b 0"));

  EXPECT_THROW(node->RunAction(New<CCFlipX>(true)), NotSupportedError);
  EXPECT_THROW(node->RunAction(nullptr), ArgumentNullError);
  EXPECT_EQ(node->NumberOfRunningActions(), 1);
}

TEST_F(ActionManager, ADyingClosureMayCallBackIn) {
  const auto on_release = [&](void*) {
    node->StopAllActions();
    Run(other, "late");
  };
  // The deleter runs when the last copy of the closure dies, even for a null pointer. So the
  // manager is called again while it is letting go of the finished action.
  node->RunAction(New<CCCallFunc>([held = std::shared_ptr<void>(nullptr, on_release)] {}));
  Run(node, "a");
  EXPECT_THAT(Pass(), ElementsAre("a 0", "late start"));
  EXPECT_THAT(Pass(), ElementsAre("late 0"));
}

TEST_F(ActionManager, KeepsItsOrderAndItsNodesThroughManyRemovals) {
  std::vector<std::weak_ptr<CCNode>> nodes;
  for (int i = 0; i < 300; ++i) {
    // The manager alone keeps the node alive after this round of the loop, through its running
    // action. That lets `expired` show that a removal releases the node at once.
    const auto made = New<CCNode>();
    Run(made, Concat(i));
    nodes.push_back(made);
  }
  for (int i = 0; i < 300; ++i) {
    if (i % 100 != 7) manager.RemoveAllActionsFromTarget(nodes[i].lock().get());
    EXPECT_EQ(nodes[i].expired(), i % 100 != 7);
  }
  EXPECT_THAT(Pass(), ElementsAre("7 0", "107 0", "207 0"));
}

TEST_F(ActionManager, ANodeCanBeGivenItsOwn) {
  const auto own = New<CCActionManager>();
  Run(node, "old");
  // Changing the manager drops "old", and the process's pass no longer reaches the node.
  node->SetActionManager(own);
  Run(node, "new");
  EXPECT_THAT(Pass(), IsEmpty());
  own->Update(1);
  EXPECT_THAT(trace, ElementsAre("new 0"));
}

}  // namespace
}  // namespace RQAction
