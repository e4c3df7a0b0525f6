/*
 * Drives the action system through whole engine frames and checks what arrives at scene objects,
 * renderers and timers. A node is bound to an object, an action runs on the node, and each frame
 * moves the action, which writes through the node to the object. Timers use the same route, since
 * each handle belongs to a node. The first frame of an action or timer counts as time 0, so with
 * frames of 0.25 s a delay of 0.5 s fires in frame 3.
 */
#include "ActionFixtures.h"
#include "actions/GObjectUtils.h"
#include "actions/RQScheduler.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "foundation/scene/RQBehaviour.h"
#include "support/systems/TestSystem.h"

// Nodes, actions and timers on real scene objects, moved by real frames.

namespace RQAction {
namespace {

using Testing::RunFrames;

class InScene : public testing::Test {
 protected:
  // Actions and timers move only while this behaviour is in the scene.
  InScene() { Testing::Spawn<RQActionBehaviour>(); }

  template <class Node = CCNode>
  std::shared_ptr<Node> Bound() {
    auto node = New<Node>();
    node->CombineSceneObject(object);
    return node;
  }
  float Alpha() const { return object->GetComponent<CanvasGroup>()->Alpha(); }

  /// Notes its name and the frame, counting from 1.
  Action Noting(std::string name) {
    return [this, name] { trace.push_back(Concat(name, Time::FrameCount() - first_frame)); };
  }
  // Returns what was noted during these frames and empties the trace. Frame numbers keep counting
  // across calls.
  Trace Frames(int count) {
    RunFrames(count, 0.25);
    return std::exchange(trace, {});
  }

  Trace trace;
  int first_frame = Time::FrameCount();
  Handle<SceneObject> object = SceneObject::Create("object");
  Handle<Transform> transform = object->GetTransform();
};

TEST_F(InScene, ANodeReadsItsObjectOnceAndWritesThroughAtOnce) {
  transform->SetLocalPosition({3, 4, 5});
  transform->SetLocalScale({2, 2, 2});
  const auto node = Bound();
  transform->SetLocalPosition({0, 0, 6});
  EXPECT_EQ(node->Position(), CCPoint(3, 4));

  node->SetPosition(1, 1);
  node->SetScaleX(7);
  node->SetRotation(30);
  node->SetRotationZ(45);
  node->SetVisible(false);
  // Writing x and y keeps the z that the object has now, 6, while the node's own 3D position still
  // holds what it read when it was bound.
  EXPECT_EQ(transform->LocalPosition(), (Vector3{1, 1, 6}));
  EXPECT_EQ(node->Position3D(), (Vector3{3, 4, 5}));
  EXPECT_EQ(transform->LocalScale(), (Vector3{7, 2, 2}));
  EXPECT_TRUE(Near(transform->LocalEulerAngles(), {30, 30, 45}));
  EXPECT_FALSE(object->ActiveSelf());
  node->SetScaleZ3D(9);
  // The 3D scale is written as a whole from the values read at binding, so the 7 set through
  // SetScaleX is replaced by 2.
  EXPECT_EQ(transform->LocalScale(), (Vector3{2, 2, 9}));
}

TEST_F(InScene, ANodeOutlivesItsObject) {
  const auto node = Bound<CCNodeRGBA>();
  node->RunAction(New<CCSpawn>(std::vector<FiniteActionPointer>{New<CCMoveBy>(1, CCPoint(8, 0)), New<CCFadeOut>(1),
                                                                New<CCTintTo>(1, 0, 0, 0), New<CCBlink>(1, 2),
                                                                New<CCRotateBy>(1, 9)}));
  Destroy(object);
  // The object goes, but the actions run to their end on the node's own values.
  Frames(5);
  EXPECT_EQ(node->PositionX(), 8);
  EXPECT_TRUE(node->transform().IsNull());
}

TEST_F(InScene, AManyNodesPassMovesEachAsAFewNodesPassDoes) {
  // Enough nodes for the pass to read ahead, past objects that have gone and actions that an earlier one removed.
  constexpr int kCount = 3000;
  std::vector<std::shared_ptr<CCNode>> nodes;
  std::vector<Handle<SceneObject>> objects;
  for (int index = 0; index < kCount; ++index) {
    objects.push_back(SceneObject::Create("node"));
    nodes.push_back(New<CCNode>());
    nodes.back()->CombineSceneObject(objects.back());
    nodes.back()->RunAction(New<CCEaseSineInOut>(New<CCMoveBy>(1, CCPoint(8, 0))));
  }
  for (int index = 0; index + 5 < kCount; index += 100) {
    // The call runs in the first step, when the moves are still at time 0, so the node five places
    // further on is stopped before it has moved.
    nodes[index]->RunAction(New<CCCallFunc>([later = nodes[index + 5]] { later->StopAllActions(); }));
  }
  for (int index = 1; index < kCount; index += 2) Destroy(objects[index]);
  Frames(6);

  for (int index = 0; index < kCount; ++index) {
    // Nodes 5, 105, 205 and so on were stopped at 0; the others finish their move even where the
    // object is gone.
    const float expected = index % 100 == 5 ? 0 : 8;
    ASSERT_EQ(nodes[index]->PositionX(), expected) << index;
    if (index % 2 == 0) ASSERT_EQ(objects[index]->GetTransform()->LocalPosition().x, expected) << index;
  }
}

TEST_F(InScene, ATintReachesActiveRenderersOnly) {
  const auto own = object->AddComponent<CanvasRenderer>();
  const auto child = Testing::Spawn<CanvasRenderer>("child", transform);
  const auto hidden = Testing::Spawn<CanvasRenderer>("hidden", transform);
  hidden->GetSceneObject()->SetActive(false);
  // Starting from a clear colour shows that the tint also writes the alpha.
  own->SetColor(Color::Clear());
  Bound<CCNodeRGBA>()->SetColor(CCColor3B::Red);
  EXPECT_EQ(own->GetColor(), Color::Red());
  EXPECT_EQ(child->GetColor(), Color::Red());
  EXPECT_EQ(hidden->GetColor(), Color::White());
}

TEST_F(InScene, ATooltipFadesRisesAndIsDestroyedOnANodeThatNobodyHolds) {
  const auto leave = New<CCSpawn>(New<CCFadeTo>(0.5f, 0), New<CCMoveBy>(0.5f, CCPoint(0, 20)));
  const auto destroy = New<CCCallFunc>([&] {
    trace.push_back(Concat("destroyed at ", Alpha(), " ", transform->LocalPosition().y));
    Destroy(object);
  });
  // Only weak pointers are kept, so the running action alone keeps the node alive. Both must be
  // gone once the sequence ends.
  const std::weak_ptr<CCAction> action = Bound<CCNodeRGBA>()->RunAction(New<CCSequence>(leave, destroy));
  const std::weak_ptr<CCNode> node = Weak(action.lock()->Target());

  // Each frame is a quarter of the fade and the opacity is cut to a whole number: 255 * 0.75 =
  // 191.25 becomes 191. The first pair is the zero step.
  for (const auto& [opacity, y] : {std::pair(255, 0), {191, 5}, {127, 10}, {63, 15}}) {
    RunFrames(1, 0.125);
    EXPECT_EQ(Alpha(), opacity / 255.0f);
    EXPECT_EQ(transform->LocalPosition().y, y);
  }
  EXPECT_THAT(trace, IsEmpty());
  RunFrames(1, 0.125);
  EXPECT_TRUE(object.IsDestroyed() && node.expired() && action.expired());
  // The entry was written in the frame before; two more frames show that the call is not repeated.
  EXPECT_THAT(Frames(2), ElementsAre("destroyed at 0 20"));
}

TEST_F(InScene, AWaitingIndicatorAppearsInTheStepThatEndsItsDelay) {
  const auto node = Bound<CCNodeRGBA>();
  node->SetOpacity(0);
  node->RunAction(New<CCSequence>(New<CCDelayTime>(0.5f), New<CCEaseCubicOut>(New<CCFadeTo>(0, 255))));
  // The third frame brings the delay to exactly 0.5 s, and the fade of no length has to finish in
  // that same step.
  for (const float alpha : {0, 0, 1}) {
    Frames(1);
    EXPECT_EQ(Alpha(), alpha);
  }
  // Repeated opacity writes share one group instead of adding another each time.
  EXPECT_EQ(object->GetComponents<CanvasGroup>().size(), 1u);
}

TEST_F(InScene, ABehavioursNodeLeavesItWhenItsActionEnds) {
  const auto owner = Testing::Spawn<RQBehaviour>();
  const std::weak_ptr<CCNode> unheld = owner->RunAction(object, New<CCMoveBy>(0.25f, CCPoint(4, 0)));
  const auto held = owner->RunActionRGBA(object, New<CCFadeOut>(0.25f));
  const auto looping = owner->RunAction(nullptr, New<CCRepeatForever>(New<CCMoveBy>(1, CCPoint(4, 0))), true);
  Frames(2);
  EXPECT_EQ(transform->LocalPosition().x, 4);
  EXPECT_TRUE(unheld.expired());
  EXPECT_TRUE(held->IsDisposed());
  EXPECT_EQ(held->RefCount, 0);
  // The two finished nodes have left the list and the looping one remains.
  EXPECT_EQ(owner->AutoReleaseList.size(), 1u);
  EXPECT_EQ(looping->PositionX(), 1);

  const auto last = owner->RunAction(object, New<CCCallFunc>([&] { DestroyNow(owner); }));
  Frames(3);
  // The looping node is stepped before the call and reaches 2 at 0.5 s. The call then destroys the
  // owner from within one of its own actions, and the remaining frames move nothing.
  EXPECT_EQ(looping->PositionX(), 2);
  EXPECT_EQ(last->RefCount, 0);
}

TEST_F(InScene, TimersFireOnTheirFramesAndStandStillWithTheTime) {
  RQScheduler::delay(object, 0.5f, Noting("delay"));
  const auto timer = RQScheduler::timer(object, 0.75f, Noting("timer"));
  // The first call comes after 0.25 s, in frame 2, and two more follow 0.5 s apart. In frame 4 the
  // timer is noted first because it was created first.
  RQScheduler::schedule(object, 0.25f, 0.5f, 2, [note = Noting("counted")](float) { note(); });
  EXPECT_THAT(Frames(7), ElementsAre("counted2", "delay3", "timer4", "counted4", "counted6", "timer7"));

  Time::SetScale(0);
  EXPECT_THAT(Frames(10), IsEmpty());
  Time::SetScale(1);
  // Frames 8 to 17 passed no time, so the 0.75 s since frame 7 are complete only in frame 20.
  EXPECT_THAT(Frames(3), ElementsAre("timer20"));

  RQScheduler::delay(object, 0.25f, Noting("other"));
  // Cancelling twice, or with something that is no timer, must change nothing for the other
  // timers.
  for (const Value& handle : ValueList{timer, timer, nullptr, 7, object}) RQScheduler::unschedule(handle);
  EXPECT_THAT(Frames(9), ElementsAre("other22"));
}

TEST_F(InScene, TimersEndWithTheirObjectEvenIfItWasNeverActive) {
  object->SetActive(false);
  const auto forgotten = RQScheduler::timer(object, 0, Noting("forgotten"));
  GObjectUtils::ClearObj(object);
  // After ClearObj the object gets a new node, while the timer on the old one keeps running.
  const auto handle = RQScheduler::timer(object, 0, Noting("new"));
  EXPECT_NE(handle->node, forgotten->node);
  // This fires in frame 3 and destroys the object. The timers before it have already run in that
  // frame, while the one behind it gets no further turn.
  RQScheduler::delay(object, 0.5f, [&] { DestroyNow(object); });
  RQScheduler::timer(object, 0, Noting("behind"));
  EXPECT_THAT(Frames(9), ElementsAre("forgotten2", "new2", "behind2", "forgotten3", "new3"));
  EXPECT_EQ(GObjectUtils::GetNodeNoCreate(object), nullptr);
  EXPECT_TRUE(handle->node->sceneObject().IsNull());
  RQScheduler::unschedule(handle);
}

TEST_F(InScene, ClearingEndsWhatIsRunningButNotWhatComesLater) {
  for (const auto& clear : {Action([&] { RQScheduler::clear(object); }), Action(GObjectUtils::CleanupAllNodes)}) {
    RQScheduler::timer(object, 0, Noting("timer"));
    // The timer's node also carries an ordinary action, and clearing has to end both.
    RQScheduler::GetNode(object)->RunAction(Note(trace, "action"));
    clear();
    // A delay of 0 still waits for the step after the zero step, so it reports 0.25.
    RQScheduler::delay(object, 0, [&](float elapsed) { trace.push_back(Concat(elapsed)); });
    EXPECT_THAT(Frames(4), ElementsAre("0.25"));
  }
}

TEST_F(InScene, WithoutAnObjectATimerRunsOnTheSystemsButAQueuedCallIsSkipped) {
  DestroyNow(object);
  // Until a system exists there is no object to fall back on, and the result is null.
  EXPECT_EQ(RQScheduler::delay(nullptr, 0, Noting("nowhere")), nullptr);
  EXPECT_EQ(RQScheduler::timer(object, 0, Noting("nowhere")), nullptr);

  const Testing::TestSystem system;
  EXPECT_EQ(RQScheduler::delay(object, 0, Noting("destroyed"))->node->sceneObject(), system.Root());
  RQScheduler::delay(nullptr, 0, Noting("null"));
  // A queued call tied to a destroyed object is dropped, unlike a timer, which moves to the
  // system's root.
  RQScheduler::nextFrame(object, Noting("skipped"));
  RQScheduler::late(object, Noting("skipped"));
  EXPECT_THAT(Frames(3), ElementsAre("destroyed2", "null2"));
}

TEST_F(InScene, QueuedCallsRunOnceEachAndInOrderWhateverTheyDo) {
  const Testing::EngineLogCapture log;
  RQScheduler::late(nullptr, Noting("late"));
  RQScheduler::nextFrame(object, [&] {
    // A call queued while the queue is being worked through waits for the next frame, and the
    // Clear below does not remove it.
    RQScheduler::nextFrame(object, Noting("queued"));
    RQScheduler::late(object, [&] { RQScheduler::late(object, Noting("later")); });
    RQActionBehaviour::Clear();
  });
  RQScheduler::nextFrame(nullptr, Noting("next"));
  // The error ends the work on the queue for this frame. What stood behind it is kept and runs
  // first in frame 2, ahead of the calls queued meanwhile.
  RQScheduler::nextFrame(nullptr, [] { throw IOError("no"); });
  RQScheduler::nextFrame(nullptr, Noting("behind"));
  EXPECT_THAT(Frames(3), ElementsAre("next1", "late1", "behind2", "queued2", "later2"));
  EXPECT_EQ(log.Messages().size(), 1u);
}

TEST(CCNode, KeepsChildrenByTagAndOrder) {
  const auto parent = New<CCNode>(), first = New<CCNode>(), second = New<CCNode>();
  for (const auto& child : {first, second}) {
    parent->ChangedChildTag(child, CCNode::kCCNodeTagInvalid, 7);
    parent->ReorderChild(*child, 3);
  }
  // Both children carry tag 7 and the one registered first is found. Once it gives up the tag, the
  // second takes its place.
  EXPECT_EQ(parent->GetChildByTag(7), first);
  parent->ChangedChildTag(first, 7, CCNode::kCCNodeTagInvalid);
  EXPECT_EQ(parent->GetChildByTag(7), second);
  // Both have order 3, so the one that was placed earlier comes first; a lower order then
  // outweighs that.
  EXPECT_EQ(parent->Compare(*first, *second), -1);
  second->ZOrder = 2;
  EXPECT_EQ(parent->Compare(*first, *second), 1);
}

}  // namespace
}  // namespace RQAction
