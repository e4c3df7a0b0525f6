/*
 * Checks how a 3D model is scaled and moved to fill a UI rectangle. AddObject puts a model under
 * the container and fits it; later changes reach the fit through UpdateContainer or, once a frame
 * has run, through a resize of the rectangle. The tests compare the container's scale, the
 * measured bounds and the red pixels on screen. With an orthographic size of 6 on 120 rows, one
 * pixel is 0.1 world units, which links the pixel and world numbers.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/Canvas.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "widgets/space/Container3D.h"

namespace RQFrame {
namespace {

using namespace Testing;

struct Container3DTest : testing::Test {
  Container3DTest() {
    UseScreen(160, 120);
    root = InstantiateJson(R"({"children": {
      "Eye": {"position": [3, 4, 5], "Camera": {"Orthographic": true, "OrthographicSize": 6}},
      "Canvas": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "../Eye"}, "children": {
        "Frame": {"size": [40, 40], "at": [20, -10], "Container3D": {}}}}}})");
    frame = At<Container3D>(root, "Canvas/Frame");
  }

  /// A red box, twice as wide as high and away from its origin, with two colliders of other sizes.
  static Handle<Transform> Model() {
    // The offset and scale of the root and the box's own position must not show in the fit. Box,
    // Marked and Unmarked measure 2 by 1, 4 by 5 and 8 by 1, so the scale tells which of them were
    // measured. OnlyAMark carries the mark without a collider to measure.
    return InstantiateJson(R"({"position": [50, 0, 0], "scale": 3, "children": {
      "Box": {"position": [7, 1, 2], "scale": [2, 1, 1], "MeshHolder": {"SharedMesh": "@engine/Cube"},
              "MeshRenderer": {"SharedMaterial": {"Shader": "@engine/Shaders/Unlit", "Properties": {"_Color": "#ff0000"}}}},
      "Marked": {"BoxCollider": {"Size": [4, 5, 1]}, "Container3DCollider": {}},
      "Unmarked": {"layer": 31, "BoxCollider": {"Size": [8, 1, 1]}},
      "OnlyAMark": {"Container3DCollider": {}}}})")
        ->GetTransform();
  }

  static void ExpectRedExactlyIn(Rect area) {
    const Picture picture = DrawFrame();
    // The first count shows the area is filled, the second that nothing red spills over its
    // border.
    EXPECT_EQ(CountPixels(picture, area, Color::Red()), area.width * area.height);
    EXPECT_EQ(CountPixels(picture, {0, 0, 160, 120}, Color::Red()), area.width * area.height);
  }

  Vector3 Scale() const { return frame->container()->LocalScale(); }
  Bounds Measured() const {
    std::vector<Bounds> boxes;
    frame->GetBounds(boxes);
    // Merges the separate boxes into one, in world units.
    return Container3D::calcuBounds(boxes);
  }

  Handle<SceneObject> root;
  Handle<Container3D> frame;
};

TEST_F(Container3DTest, AModelFillsTheRectangleAlsoAfterAResize) {
  frame->AddObject(Model());
  // The 40 by 40 rectangle over a box of 2 by 1 gives 20 and 40; depth takes the value halfway
  // between. The model's own scale of 3 does not enter.
  EXPECT_TRUE(Near(Scale(), {20, 40, 30}));
  ExpectRedExactlyIn({80, 30, 40, 40});

  frame->rectLayout()->SetSizeDelta({60, 60});
  EXPECT_TRUE(Near(Scale(), {20, 40, 30})) << "not before the first frame";
  RunFrames();
  frame->rectLayout()->SetSizeDelta({100, 20});
  // The centre stays at (100, 50), so 100 by 20 spans 50 to 150 and 40 to 60. No explicit update
  // is needed here, unlike before the first frame.
  ExpectRedExactlyIn({50, 40, 100, 20});
}

TEST_F(Container3DTest, TheModeAndTheMaskChooseWhatIsMeasured) {
  using enum Container3D::AlignMode;
  frame->AddObject(Model());
  // Both colliders together are 8 by 5, giving 40 / 8 = 5 and 40 / 5 = 8. INT32_MAX lacks bit 31
  // and so drops Unmarked, leaving 4 by 5; INT32_MIN has that bit alone and leaves 8 by 1. The
  // order counts: the last case measures nothing and must keep the scale of the case before it.
  const std::tuple<Container3D::AlignMode, int, Vector2> kCases[] = {{ByCollider, -1, {5, 8}},
                                                                     {ByCollider, INT32_MAX, {10, 8}},
                                                                     {ByCollider, INT32_MIN, {5, 40}},
                                                                     {ByContainer3DCollider, -1, {10, 8}},
                                                                     {ByRenderer, 2, {10, 8}}};  // nothing: left alone
  for (const auto& [mode, mask, scale] : kCases) {
    frame->alignMode = mode;
    frame->layerMask = mask;
    frame->UpdateContainer();
    EXPECT_TRUE(Near(Scale().XY(), scale)) << mask;
  }
}

TEST_F(Container3DTest, DepthFollowsItsSettingsAndSurvivesAFlatRectangle) {
  frame->ZMatch = 1;
  frame->ZOffsetRatio = 0.5f;
  frame->ZOffsetValue = 7;
  frame->AddObject(Model());
  EXPECT_TRUE(Near(Measured().size, {4, 4, 4}));
  // A ZMatch of 1 takes the depth scale from the height, so the model is 4 units deep. The ratio
  // adds 0.5 * 4 = 2 and the value 7, together 9.
  EXPECT_TRUE(Near(Measured().center, frame->GetTransform()->Position() + Vector3{0, 0, 9}));

  frame->GetTransform()->SetLocalScale({1, 1, 0});
  frame->UpdateContainer();
  // With no depth scale the whole offset collapses to zero, and the centre must still be a finite
  // number.
  EXPECT_TRUE(Near(Measured().center, frame->GetTransform()->Position()));

  frame->rectLayout()->SetSizeDelta({0, 10});
  frame->UpdateContainer();
  // A rectangle without width cannot be fitted, so the previous scale stays.
  EXPECT_TRUE(Near(Scale(), {20, 40, 40}));
}

TEST_F(Container3DTest, ClearingSparesWhatHasMovedAndDoesNotSpoilTheNextFit) {
  const auto old_model = Model();
  const auto moved = Model();
  // Makes the old box so large that the next fit would come out far too small if it were still
  // measured.
  old_model->Find("Box")->SetLocalScale({30, 30, 30});
  frame->AddObject(old_model);
  frame->AddObject(moved);
  moved->SetParent(nullptr);
  // Hidden so that its red box cannot enter the pixel count; it is the new parent that saves it
  // from being cleared.
  moved->GetSceneObject()->SetActive(false);

  frame->ClearObjects();
  // Added straight after clearing, before a frame has passed, so the fit must already ignore the
  // cleared model.
  frame->AddObject(Model());
  RunFrames();
  EXPECT_FALSE(old_model);
  EXPECT_TRUE(moved);
  ExpectRedExactlyIn({80, 30, 40, 40});
}

}  // namespace
}  // namespace RQFrame
