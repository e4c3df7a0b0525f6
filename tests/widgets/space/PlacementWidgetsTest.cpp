/*
 * Checks components that place objects by way of a camera: filling a view, undoing perspective,
 * stacking children in depth, following a target and copying a direction. Most tests move
 * something, run frames and compare screen positions from WorldToScreenPoint, so they hold however
 * the component stores its correction. Two frames are run where one object's placement depends on
 * others that may update later in the same frame.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/Canvas.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "widgets/space/FollowBehaviour.h"

namespace RQFrame {
namespace {

using namespace Testing;

TEST(UICamera3DTest, TheCanvasFillsTheHeightOfTheView) {
  UseScreen(1334, 750);
  const auto canvas = MakeCanvas();
  const auto camera =
      InstantiateJson(R"({"rotation": [10, 20, 0], "Camera": {}, "UICamera3D": {}})", canvas)->GetComponent<Camera>();
  RunFrames();
  // The field of view is 60 degrees, so half the height, 375, is seen whole from 375 / tan(30) =
  // 649.52 away. The position is the centre of the 1334 by 750 canvas.
  EXPECT_TRUE(Near(camera->GetTransform()->Position(), {667, 375, -649.52f}, 0.01f));
  // The canvas corner lands on the screen corner only if the camera looks straight ahead, so the
  // tilt from the JSON must have been undone.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({1334, 750, 0}).XY(), {1334, 750}, 0.01f));

  const auto canvas_camera = Spawn<Camera>();
  canvas->GetComponent<Canvas>()->SetWorldCamera(canvas_camera);
  camera->FieldOfView = 90;
  RunFrames();
  // At 90 degrees the distance equals half the visible height, which is now set by the canvas
  // camera's OrthographicSize.
  EXPECT_NEAR(camera->GetTransform()->Position().z, -canvas_camera->OrthographicSize, 1e-3);

  camera->Orthographic = true;
  camera->GetTransform()->SetLocalPosition({1, 2, 3});
  RunFrames();
  // An orthographic camera is left where it is, since distance does not change the size of what it
  // sees.
  EXPECT_EQ(camera->GetTransform()->LocalPosition(), (Vector3{1, 2, 3}));
}

TEST(UIProjectFixerTest, AnElementLooksTheSameAtAnyDepthAndTheHierarchyStays) {
  UseScreen(400, 300);
  // NoRectangle is a plain transform between two rectangles, so the parent chain is not made of
  // RectTransforms throughout. Last follows Holder so that a changed sibling order would show.
  const auto root = InstantiateJson(R"({"children": {"Eye": {"Camera": {}},
      "Canvas": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "../Eye"}, "children": {
        "Direct": {"size": [40, 20], "UIProjectFixer": {}},
        "NoRectangle": {"position": [30, 0, 0], "children": {
          "Holder": {"at": [50, -60], "children": {"Nested": {"size": [40, 20], "UIProjectFixer": {}}}}, "Last": {}}}}}}})");
  const auto camera = At<Camera>(root, "Eye");
  // Direct is centred at (200, 150), so its corner is (180, 140). Nested is centred at (200 + 30 +
  // 50, 150 - 60) = (280, 90), less half its size (260, 80).
  const std::pair<const char*, Vector2> kLowerLeftCorners[] = {{"Canvas/Direct", {180, 140}},
                                                               {"Canvas/NoRectangle/Holder/Nested", {260, 80}}};
  for (const auto& [path, corner] : kLowerLeftCorners) {
    // The same element goes through the depths in turn, so a correction that built on the last one
    // would show as drift.
    for (const float depth : {0.0f, 200.0f, -100.0f}) {
      const auto element = At<RectTransform>(root, path);
      element->SetLocalPosition({0, 0, depth});
      RunFrames(2);
      EXPECT_EQ(element->LocalPosition().z, depth);
      // Corner 0 is the lower left and corner 2 the upper right; checking both fixes position and
      // size.
      EXPECT_TRUE(Near(camera->WorldToScreenPoint(element->WorldCorners()[0]).XY(), corner, 0.01f)) << path << depth;
      EXPECT_TRUE(Near(camera->WorldToScreenPoint(element->WorldCorners()[2]).XY(), corner + Vector2{40, 20}, 0.01f));
    }
  }
  EXPECT_EQ(At<Transform>(root, "Canvas/NoRectangle/Holder")->SiblingIndex(), 0);
}

TEST(DepthLayoutTest, DepthFollowsTheOrderOfTheChildren) {
  const auto root =
      InstantiateJson(R"({"DepthLayout": {}, "children": {"A": {"position": [1, 2, 3]}, "B": {}, "C": {}}})");
  RunFrames();
  // Depth comes from the sibling index, and x and y are kept.
  EXPECT_EQ(At<Transform>(root, "A")->LocalPosition(), (Vector3{1, 2, 0}));
  At<Transform>(root, "A")->SetAsLastSibling();
  RunFrames();
  // The order is now B, C, A, so at 10 units a step C gets -10 and A gets -20.
  EXPECT_EQ(At<Transform>(root, "A")->LocalPosition(), (Vector3{1, 2, -20}));
  EXPECT_EQ(At<Transform>(root, "C")->LocalPosition().z, -10);
}

TEST(FollowBehaviourTest, FollowsAcrossTwoCamerasUntilTheTargetGoes) {
  UseScreen(400, 300);
  // Each camera draws one layer: -2147483648 is bit 31, the layer of Hero, and 32 is bit 5, the
  // layer of Name. UIEye stands 500 units aside, so copying world positions would miss the label's
  // place.
  const auto root = InstantiateJson(R"({"children": {
      "WorldEye": {"position": [0, 3, -10], "rotation": [15, 0, 0], "Camera": {"CullingMask": -2147483648}},
      "UIEye": {"position": [500, 0, 0], "Camera": {"Orthographic": true, "CullingMask": 32}},
      "Hero": {"layer": 31},
      "Canvas": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "../UIEye"},
                 "children": {"Name": {"layer": 5, "size": [40, 20]}}}}})");
  const auto hero = At<Transform>(root, "Hero");
  const auto label = At<Transform>(root, "Canvas/Name");
  // No culling mask contains layer 3, and that has to give null rather than some other camera.
  EXPECT_FALSE(FollowBehaviour::GetCameraByLayer(3));
  const auto follower = FollowBehaviour::Get(label->GetSceneObject());
  follower->SetTarget(hero, {0, 25});
  // The places differ in depth as well as sideways, so a fixed factor from world to screen units
  // would fail.
  for (const Vector3 place : {Vector3{2, 1, 0}, Vector3{-3, 0, 4}}) {
    hero->SetPosition(place);
    RunFrames(2);
    const Vector2 on_screen = At<Camera>(root, "WorldEye")->WorldToScreenPoint(place).XY();
    EXPECT_TRUE(Near(ScreenPointOf(label), on_screen + Vector2{0, 25}, 0.05f));
    EXPECT_EQ(label->LocalPosition().z, 0);
  }

  // Created only now, so that it holds just what the loss of the target causes.
  const EngineLogCapture log;
  DestroyNow(hero->GetSceneObject());
  RunFrames(2);
  // The follower removes itself but leaves the object it sat on alive. Over two frames there is
  // one message, not one per frame.
  EXPECT_TRUE(label && !follower);
  EXPECT_THAT(log.Messages(), testing::ElementsAre(testing::StartsWith("FollowBehaviour :: UpdateFollow :(")));
}

TEST(FollowCameraDirTest, WaitsForAMainCameraAndThenTurnsWithIt) {
  const EngineLogCapture log;
  const auto root = InstantiateJson(R"({"rotation": [0, 70, 0], "children": {"Sign": {"FollowCameraDir": {}}}})");
  // A frame without a main camera must pass quietly; the empty log at the end covers it.
  RunFrames();
  InstantiateJson(R"({"tag": "MainCamera", "rotation": [10, 20, 30], "Camera": {}})");
  RunFrames();
  // The parent is turned by 70 degrees, so these angles are right only if the world rotation is
  // set, not the local one.
  EXPECT_TRUE(Near(At<Transform>(root, "Sign")->EulerAngles(), {10, 20, 30}));
  EXPECT_THAT(log.Messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace RQFrame
