/*
 * Each test builds objects from JSON, moves the engine's time on with RunSeconds or RunFrames, and
 * looks at the state a little before and a little after a limit. With a limit of 1 second the
 * checks fall at 0.9 and 1.1 seconds, so neither depends on the exact frame in which the limit is
 * met. Handles turn false when their object is destroyed, which is how the effect tests see an
 * effect go.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/Button.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "widgets/timing/FXLifeTime.h"
#include "widgets/timing/TimeCount.h"

namespace RQFrame {
namespace {

using namespace Testing;

// Half of the second is used up before the first switch-off. If that half were carried over, the
// first round would already be inactive at 0.9 seconds; the second round shows the same for a time
// that ran out completely.
TEST(AutoDeactiveTest, EachActivationGetsTheWholeTime) {
  const auto object = InstantiateJson(R"({"AutoDeactive": {"timeLength": 1}})");
  RunSeconds(0.5);
  object->SetActive(false);
  for (int round = 0; round < 2; ++round) {
    object->SetActive(true);
    RunSeconds(0.9);
    EXPECT_TRUE(object->ActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(object->ActiveSelf());
  }
}

TEST(FXLifeTimeTest, AnEffectGoesWhenItsTimeIsUp) {
  const auto timed = InstantiateJson(R"({"FXLifeTime": {"lifeTime": 1}})");
  const auto lasting = InstantiateJson(R"({"FXLifeTime": {"lifeTime": 1, "autoDestory": false}})");
  RunSeconds(0.9);
  EXPECT_TRUE(timed);
  RunSeconds(0.2);
  EXPECT_FALSE(timed);
  EXPECT_TRUE(lasting);
}

TEST(FXLifeTimeTest, EveryWayOfSwitchingAnEffectOffDestroysItAtOnce) {
  // Besides direct disabling these cover an inactive parent, a move below an inactive object,
  // destruction of the component or its parent, and a scene change. Each gets a fresh tree.
  const std::function<void(Handle<FXLifeTime>)> kWays[] = {
      [](auto effect) { effect->SetEnabled(false); },
      [](auto effect) { effect->GetTransform()->Parent()->GetSceneObject()->SetActive(false); },
      [](auto effect) { effect->GetTransform()->SetParent(InstantiateJson(R"({"active": false})")->GetTransform()); },
      [](auto effect) { DestroyNow(effect); },
      [](auto effect) { DestroyNow(effect->GetTransform()->Parent()->GetSceneObject()); },
      [](auto) { Scene::Open("Next", SceneMode::Replace); },
  };
  // The capture spans all the rounds, so a message logged during any switch-off, or in the frames
  // after it, fails the test.
  const EngineLogCapture log;
  for (const auto& switch_off : kWays) {
    const auto root = InstantiateJson(R"({"children": {
        "Effect": {"FXLifeTime": {"autoDestory": false}, "children": {"Spark": {"FXLifeTime": {}}}}}})");
    const auto effect = At<FXLifeTime>(root, "Effect");
    const auto object = effect->GetSceneObject();
    RunFrames();
    switch_off(effect);
    EXPECT_FALSE(object);
    RunFrames();
  }
  EXPECT_THAT(log.Messages(), testing::IsEmpty());
}

TEST(SetButtonInteractableTest, TheButtonIsTheOppositeUntilTheDelayHasPassed) {
  const auto root = InstantiateJson(R"({"children": {
      "On": {"Button": {}, "SetButtonInteractable": {"target": ".", "delayTime": 2}},
      "Off": {"Button": {"Interactable": false}, "SetButtonInteractable": {"target": ".", "delayTime": 2, "isToInteractive": false}}}})");
  RunSeconds(1.9);
  EXPECT_FALSE(At<Button>(root, "On")->Interactable());
  EXPECT_TRUE(At<Button>(root, "Off")->Interactable());
  RunSeconds(0.2);
  EXPECT_TRUE(At<Button>(root, "On")->Interactable());
  EXPECT_FALSE(At<Button>(root, "Off")->Interactable());
}

// The repeated steady and the empty action leave no trace, so the list starts as once, steady. In
// frame one, once removes itself and adds late, which moves steady to index 0; the walk goes on at
// index 1 and calls late, giving "ol". Frame two gives "sl". With a second component the list runs
// twice in one frame: "slsl".
TEST(TimeCountTest, EachComponentRunsTheLiveListOnceAFrame) {
  TimeCountActionMgr& list = *TimeCountActionMgr::getInstance();
  std::string calls;
  const Action steady = [&] { calls += "s"; };
  const Action late = [&] { calls += "l"; };
  const Action once = [&] {
    list.removeAction(once);
    list.addAction(late);
    calls += "o";
  };
  for (const Action& action : {once, steady, steady, Action()}) list.addAction(action);
  InstantiateJson(R"({"TimeCount": {}})");
  RunFrames(2);
  EXPECT_EQ(std::exchange(calls, ""), "olsl");
  InstantiateJson(R"({"TimeCount": {}})");
  RunFrames();
  EXPECT_EQ(calls, "slsl");
}

}  // namespace
}  // namespace RQFrame
