#include <gmock/gmock.h>

#include "support/Content.h"
#include "support/LogCapture.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "support/systems/TestSystem.h"
#include "widgets/input/PressBehaviour.h"
#include "widgets/input/SceneRotators.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(DragThresholdFixTest, TheThresholdGrowsWithTheScreen) {
  const TestSystem system;
  const LogCapture log;
  for (const auto [width, threshold] : {std::pair(720, 10), {1080, 15}, {1000, 13}}) {
    UseScreen(width, 500);
    const auto object = InstantiateJson(R"({"EventSystem": {}, "DragThresholdFix": {}})");
    RunFrames(2);
    EXPECT_EQ(object->GetComponent<EventSystem>()->PixelDragThreshold, threshold);
  }
  InstantiateJson(R"({"DragThresholdFix": {}})");
  RunFrames();
  EXPECT_EQ(log.Lines().back(), "[DragThresholdFix] Screen width:1000 height:500  pixelDragThreshold:13");
  EXPECT_EQ(log.Count("[DragThresholdFix]"), 3);
}

struct PressBehaviourTest : testing::Test {
  void Want(float seconds, float pressure) {
    PressBehaviour::Get(object)->Init(
        [this](Handle<SceneObject> pressed, bool ready) {
          EXPECT_EQ(pressed, object);
          reports.push_back(ready);
        },
        seconds, pressure);
  }

  Handle<SceneObject> object = InstantiateJson(R"({"Image": {}})", MakeCanvas());
  Vector2 point = ScreenPointOf(object);
  std::vector<bool> reports;
};

TEST_F(PressBehaviourTest, OnlyALongPressIsReportedAndASecondFingerDoesNotRestartIt) {
  Time::SetScale(0);
  Want(0.5f, 0);
  PressAt(point);
  RunSeconds(0.25);
  Release();
  PressAt(point);
  InputSource::BeginTouch(7, point);
  RunSeconds(0.5 - kFrameSeconds);
  EXPECT_THAT(reports, IsEmpty());
  RunFrames();
  EXPECT_TRUE(PressBehaviour::Get(object)->isPressConditionReady());
  RunSeconds(1);
  Release();
  EXPECT_THAT(reports, ElementsAre(true, false));

  PressBehaviour::Remove(object);
  RunFrames();
  EXPECT_FALSE(object->GetComponent<PressBehaviour>());
}

TEST_F(PressBehaviourTest, PressureComesAndGoesWithinAPressAndAMouseHasNone) {
  Want(0.5f, 0.5f);
  InputSource::MoveMouse(point);
  InputSource::PressMouseButton(0);
  RunSeconds(1);
  InputSource::ReleaseMouseButton(0);
  RunFrames();
  InputSource::BeginTouch(0, point, 0.2f);
  RunSeconds(1);
  EXPECT_THAT(reports, IsEmpty());
  for (const float pressure : {0.8f, 0.3f}) {
    InputSource::MoveTouch(0, point, pressure);
    RunFrames();
  }
  EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(PressBehaviourTest, AReleaseWhileHiddenLeavesNoPressBehind) {
  Want(0.5f, 0);
  PressAt(point);
  object->SetActive(false);
  Release();
  object->SetActive(true);
  RunSeconds(1);
  EXPECT_THAT(reports, IsEmpty());
}

TEST(SceneRotatorTest, TiltTurnsTheSceneWithinItsLimitsUntilItIsClosed) {
  InputSource::SetGravity(Vector3{1, -0.55f, 0});
  const auto scene = SceneObject::Create();
  scene->SetActive(false);
  const auto rotator = InstantiateJson(R"({"LodingSceneControl": {}})")->GetComponent<SceneRotator>();
  rotator->ObjScene = scene;
  const EngineLogCapture log;
  rotator->ShowScene();
  RunFrames();
  EXPECT_TRUE(scene->ActiveSelf());
  EXPECT_TRUE(Near(scene->GetTransform()->LocalEulerAngles(), {10, 340, 0}));

  rotator->CloseScene();
  RunFrames();
  EXPECT_FALSE(scene || rotator || Gyroscope::Enabled());
  EXPECT_THAT(log.Messages(), ElementsAre("Show", "LodingSceneControl"));
}

TEST(SceneRotatorTest, WithoutAGyroscopeEachDragCarriesOnFromTheLast) {
  const auto scene = InstantiateJson(R"({"SensorRotator": {"ObjScene": ".", "rotLimit_Y": 15}})")->GetTransform();
  Drag({100, 100}, {200, 300});
  EXPECT_TRUE(Near(scene->LocalEulerAngles(), {350, 5, 0}));
  Drag({100, 100}, {700, 140});
  InputSource::MoveMouse({0, 0});
  RunFrames();
  EXPECT_TRUE(Near(scene->LocalEulerAngles(), {348, 15, 0}));
}

}  // namespace
}  // namespace RQFrame
