/*
 * Draws small scenes and reads back pixels, materials and sorting orders to check several renderer
 * components. Scenes are built from JSON, frames are run so that the components act by themselves,
 * and objects are then looked up by path. Order matters in these tests: a picture or value meant
 * as the "before" state has to be taken ahead of RunFrames, and materials that a component
 * replaces have to be fetched after it. The clipping tests share one fixture scene and vary its
 * camera.
 */
#include <gmock/gmock.h>

#include "engine/graphics/drawing/MeshRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "widgets/renderers/CombineChildrenMeshes.h"
#include "widgets/renderers/RenderFadeout.h"
#include "widgets/renderers/SetClipRect.h"
#include "widgets/renderers/SetSortingLayer.h"

namespace RQFrame {
namespace {

using namespace Testing;

// Has to agree with the size given to UseScreen, since a count over this area stands for the
// entire picture.
constexpr Rect kWholeScreen{0, 0, 80, 40};

struct SetClipRectTest : testing::Test {
  SetClipRectTest() {
    UseScreen(80, 40);
    // Sheet is 200 units wide on a screen of 80 by 40, so red would flood the picture if nothing
    // clipped it. Bare has a renderer without a material, which the walk over the children must
    // get past. Eye is moved and turned so that world axes and camera axes differ.
    root = InstantiateJson(R"({"children": {
      "Eye": {"position": [3, 4, 5], "rotation": [0, 30, 0], "Camera": {}},
      "Canvas": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "../Eye", "PlaneDistance": 20}, "children": {
        "Window": {"size": [20, 10], "at": [10, 5], "SetClipRect": {}, "children": {
          "Sheet": {"scale": [200, 200, 1], "MeshHolder": {"SharedMesh": "@engine/Quad"}, "MeshRenderer":
            {"SharedMaterial": {"Shader": "@shaders.quab/RQClipRect", "Properties": {"_Color": "#ff0000"}}}},
          "Bare": {"MeshRenderer": {}}}}}}}})");
  }

  void ExpectOnlyTheWindowIsRed() {
    RunFrames();
    const Picture picture = DrawFrame();
    // The window's centre lies at (40 + 10, 20 + 5), so it spans 40 to 60 and 20 to 30. The first
    // count shows that its 20 * 10 pixels are red, the second that no red lies outside them.
    EXPECT_EQ(CountPixels(picture, {40, 20, 20, 10}, Color::Red()), 200);
    EXPECT_EQ(CountPixels(picture, kWholeScreen, Color::Red()), 200);
  }

  Handle<SceneObject> root;
};

TEST_F(SetClipRectTest, ClipsUnderAPerspectiveCamera) {
  ExpectOnlyTheWindowIsRed();
  const auto material = At<Renderer>(root, "Canvas/Window/Sheet")->SharedMaterial();
  // The window reaches from the screen's centre halfway to the right and top edges, and 0.5 times
  // the PlaneDistance of 20 gives the 10.
  EXPECT_TRUE(Near(material->GetVector("_ClipRect"), {0, 0, 10, 10}));
}

TEST_F(SetClipRectTest, ClipsUnderAnOrthographicCamera) {
  At<Camera>(root, "Eye")->Orthographic = true;
  // Lets the canvas take up the new projection before the next frame computes a clip rectangle
  // from it.
  Canvas::ForceUpdateCanvases();
  ExpectOnlyTheWindowIsRed();
}

TEST_F(SetClipRectTest, WithoutACameraNothingIsClipped) {
  At<Canvas>(root, "Canvas")->SetWorldCamera(nullptr);
  RunFrames();
  // Without a camera the rectangle is left wide open, with its left edge far outside the scene,
  // rather than empty, which would hide the sheet.
  EXPECT_LT(At<Renderer>(root, "Canvas/Window/Sheet")->SharedMaterial()->GetVector("_ClipRect").x, -1000);
}

TEST_F(SetClipRectTest, AListStandsInPlaceOfTheChildren) {
  const auto outsider = Spawn<MeshRenderer>();
  // A copy, because the rectangle is written into the shared material and would otherwise end up
  // in the engine's default one.
  outsider->SetSharedMaterial(Material::DefaultLit()->Copy());
  // The list holds a null entry and a component that is no renderer; both have to be skipped
  // without losing the outsider after them. No frame is run, since frames alone would set the
  // sheet's rectangle too and spoil the last check.
  At<SetClipRect>(root, "Canvas/Window")
      ->SetRectInChildren(std::vector<Handle<Component>>{nullptr, root->GetTransform(), outsider});
  EXPECT_TRUE(Near(outsider->SharedMaterial()->GetVector("_ClipRect"), {0, 0, 10, 10}));
  EXPECT_LT(At<Renderer>(root, "Canvas/Window/Sheet")->SharedMaterial()->GetVector("_ClipRect").x, -1000);
}

TEST(SetSortingLayerTest, OrdersAreAddedAtEachCallOrReplaced) {
  const auto root = InstantiateJson(R"({
      "SetSortingLayer": {"sortingLayerName": "Effect", "orderInLayer": 5, "addOrderTo": true},
      "children": {"Hidden": {"active": false, "MeshRenderer": {"SortingOrder": 2}}, "Canvas": {"Canvas": {}}}})");
  const auto sorter = root->GetComponent<SetSortingLayer>();
  const auto renderer = At<Renderer>(root, "Hidden");
  const auto canvas = At<Canvas>(root, "Canvas");
  RunFrames(2);
  EXPECT_EQ(renderer->SortingLayerName(), "Effect");
  // Two frames have passed but the order was added once: 2 + 5 = 7. The inactive child is reached
  // as well.
  EXPECT_EQ(renderer->SortingOrder, 7);
  sorter->SetOrder();
  // Adding is not idempotent: a further call gives 7 + 5 = 12. The canvas stays at 0 until
  // setCanvas is turned on.
  EXPECT_EQ(renderer->SortingOrder, 12);
  EXPECT_EQ(canvas->SortingOrder, 0);

  sorter->addOrderTo = false;
  sorter->setCanvas = true;
  sorter->ResetOrder(-3);
  EXPECT_EQ(renderer->SortingOrder, -3);
  EXPECT_EQ(canvas->SortingOrder, -3);
  EXPECT_EQ(canvas->SortingLayerName(), "Effect");
}

TEST(RenderFadeoutTest, FadesMaterialsOfItsOwnAndTakesThemWithIt) {
  // The bundle has to be open before the scene is built, because Glow names its shader through it.
  const auto bundle =
      OpenBundle("fx.quab", {{"Tinted.glsl", "uniform vec4 _TintColor;\nvec4 Fragment() { return _TintColor; }"}});
  const auto root =
      InstantiateJson(R"({"RenderFadeout": {}, "MeshRenderer": {"SharedMaterial": "@engine/Materials/Lit"},
      "children": {"Bare": {"MeshRenderer": {}}, "Glow": {"MeshRenderer": {"SharedMaterial":
        {"Shader": "@fx.quab/Tinted", "Properties": {"_TintColor": "#00ff00", "_Color": "#ffffff"}}}}}})");
  RunFrames();
  // Fetched after a frame, when the renderers already hold materials of their own; the untouched
  // DefaultLit below proves that these are copies.
  const auto plain = root->GetComponent<Renderer>()->SharedMaterial();
  const auto tinted = At<Renderer>(root, "Glow")->SharedMaterial();
  root->GetComponent<RenderFadeout>()->Fadeout(1);
  RunSeconds(0.25);
  EXPECT_TRUE(Near(plain->MainColor(), {1, 1, 1, 0.75f}));
  EXPECT_TRUE(Near(tinted->GetColor("_TintColor"), {0, 1, 0, 0.75f}));
  // Where the shader has a _TintColor, that one fades and _Color is left as it was.
  EXPECT_EQ(tinted->MainColor().a, 1);
  // 0.25 + 8 * 0.1 = 1.05 seconds overshoots the fade of one second, so alpha must stop at 0 and
  // not go below it.
  RunFrames(8, 0.1);
  EXPECT_EQ(plain->MainColor().a, 0);
  EXPECT_EQ(Material::DefaultLit()->MainColor().a, 1);

  Destroy(root);
  RunFrames(2);
  EXPECT_FALSE(IsAlive(plain) || IsAlive(tinted));
  EXPECT_TRUE(IsAlive(Material::DefaultLit()));
}

TEST(CombineChildrenMeshesTest, OneMeshDrawsTheSamePicture) {
  UseScreen(80, 40);
  InstantiateJson(R"({"position": [0, 0, -6], "Camera": {}})");
  // Empty has a renderer without a mesh. Off is inactive and would add a visible cube if it were
  // merged. Ball sits under a scaled parent below a turned root, so its vertices come out right
  // only if the whole chain of transforms is applied.
  const auto root =
      InstantiateJson(R"({"position": [1, 0, 0], "rotation": [20, 30, 0], "CombineChildrenMeshes": {}, "children": {
      "Empty": {"MeshHolder": {}, "MeshRenderer": {}},
      "Off": {"active": false, "position": [0, 2, 0], "MeshHolder": {"SharedMesh": "@engine/Cube"}},
      "Box": {"scale": 2, "MeshHolder": {"SharedMesh": "@engine/Cube"}, "MeshRenderer": {"SharedMaterial": "@engine/Materials/Lit"},
        "children": {"Ball": {"position": [-2, 0, 0], "MeshHolder": {"SharedMesh": "@engine/Sphere"},
                              "MeshRenderer": {"SharedMaterial": "@engine/Materials/Lit"}}}}}})");
  const Picture apart = DrawFrame();
  // Of 3200 pixels more than 200 must show something, or two black pictures would pass as equal.
  ASSERT_LT(CountPixels(apart, kWholeScreen, Color::Black()), 3000);
  RunFrames();

  const auto combined = root->GetComponent<CombineChildrenMeshes>()->combineSceneObj;
  EXPECT_EQ(combined, SceneObject::Find("combineSceneObj"));
  // The source renderers have to be off, otherwise the pictures would match merely because the old
  // objects are still drawn.
  EXPECT_THAT(Renderer::AllEnabled(), testing::ElementsAre(combined->GetComponent<Renderer>().Get()));
  const Picture together = DrawFrame();
  int differing = 0;
  for (int index = 0; index < 80 * 40; ++index) {
    // The index runs row by row: 165 is column 5 of row 2. The limit of two pixels below leaves
    // room for rounding at the edges.
    differing += !Shows(together, index % 80, index / 80, apart.Pixels()[index].ToColor());
  }
  EXPECT_LE(differing, 2);
}

TEST(TestAlphaTest, FadesTheActiveGraphicsByAHundredthEachFrame) {
  const auto root = InstantiateJson(
      R"({"TestAlpha": {}, "children": {"On": {"Image": {}}, "Off": {"active": false, "Image": {}}}})", MakeCanvas());
  RunFrames(2);
  // Each frame multiplies: 0.99 * 0.99 = 0.9801, whereas subtracting would give 0.98.
  EXPECT_FLOAT_EQ(At<CanvasRenderer>(root, "On")->Alpha(), 0.9801f);
  EXPECT_EQ(At<CanvasRenderer>(root, "Off")->Alpha(), 1);
}

}  // namespace
}  // namespace RQFrame
