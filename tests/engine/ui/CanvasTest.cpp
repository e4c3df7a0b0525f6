/*
 * Builds canvases from JSON and checks them in three ways: by layout numbers, by the pixels of a
 * drawn frame, and by counters of the work the canvas system has done. The pixel tests first set a
 * small screen, so the expected areas can be counted by hand. At looks up a component by its path
 * below the instantiated root, and DrawFrame gives the picture to compare. The work tests compare
 * counters before and after a change, so layout and batching must settle inside the measured span.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectUtility.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;

// Collects the draw groups as they stand and adds up their batches, so a merge that fails shows as
// a higher number.
size_t CountDraws() {
  std::vector<DrawGroup> groups;
  CanvasSystem::Instance().CollectGroups(nullptr, groups);
  size_t draws = 0;
  for (const DrawGroup& group : groups) draws += group.Batches.size();
  return draws;
}

TEST(Canvas, TheScalerFitsTheReferenceResolutionToTheScreen) {
  UseScreen(400, 100);
  // The reference is 100 by 100, so the screen is 4 times as wide and 1 times as high. Matching
  // the width scales by 4, giving 100 by 25; halfway is the geometric mean 2, giving 200 by 50.
  // Expand takes the smaller scale and Shrink the larger.
  const std::pair<std::string, Vector2> cases[] = {{R"("MatchWidthOrHeight": 0)", {100, 25}},
                                                   {R"("MatchWidthOrHeight": 0.5)", {200, 50}},
                                                   {R"("MatchMode": "Expand")", {400, 100}},
                                                   {R"("MatchMode": "Shrink")", {100, 25}}};
  for (const auto& [match, size] : cases) {
    const auto root = InstantiateJson(
        R"({"Canvas": {}, "CanvasScaler": {"ScaleMode": "ScaleWithScreenSize", "ReferenceResolution": 100, )" + match +
        "}}");
    EXPECT_TRUE(Near(root->GetRectTransform()->GetRect().Size(), size)) << match;
    // Whatever the scale, the top right corner must land on the corner of the screen.
    EXPECT_TRUE(Near(root->GetRectTransform()->WorldCorners()[2], {400, 100, 0})) << match;
  }
}

TEST(Canvas, FillsItsCamerasViewAndIsNotLaidOutAnewForASnapshot) {
  UseScreen(80, 40);
  const auto root = InstantiateJson(R"({"children": {
    "Eye": {"position": [3, 4, -10], "rotation": [10, 30, 0], "Camera": {}},
    "Canvas": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "../Eye", "PlaneDistance": 7},
      "children": {"Half": {"anchor": [0.5, 0, 1, 1], "size": 0, "Image": {"Color": "#ff0000"}}}}}})");
  const auto camera = At<Camera>(root, "Eye");
  const auto half = At<RectTransform>(root, "Canvas/Half");
  const Picture picture = DrawFrame();
  EXPECT_EQ(CountPixels(picture, {40, 0, 40, 40}, Color::Red()), 1600);
  EXPECT_EQ(CountPixels(picture, {0, 0, 40, 40}, Color::Red()), 0);
  // The right half is centred on pixel (60, 20), so (70, 10) lies 10 to the right and 10 below,
  // although the camera is moved and turned.
  EXPECT_TRUE(Near(*RectUtility::ScreenPointToLocalPoint(*half, {70, 10}, camera), {10, -10}, 0.01f));

  const auto before = CanvasSystem::Instance().WorkDone();
  camera->TargetTexture = New<RenderTexture>(40, 20);
  // Drawing into a texture of half the size must reuse the finished layout, so the work counters
  // may not change.
  camera->Render();
  EXPECT_TRUE(Shows(camera->TargetTexture->ReadPixels(), 21, 10, Color::Red()));
  EXPECT_EQ(CanvasSystem::Instance().WorkDone(), before);
}

TEST(Canvas, DrawsInHierarchyOrderUnlessANestedCanvasSortsByItself) {
  UseScreen(20, 20);
  // Red has a sorting order from the start, but without the override it keeps its place in the
  // hierarchy and is drawn first, below its siblings.
  const auto root = InstantiateJson(R"({"Canvas": {}, "children": {
    "Red": {"Canvas": {"SortingOrder": 1}, "Image": {"Color": "#ff0000"}},
    "Plain": {"size": 100, "children": {"Green": {"Image": {"Color": "#00ff00"}},
                                        "Blue": {"Image": {"Color": "#0000ff"}}}}}})");
  EXPECT_TRUE(Shows(DrawFrame(), 5, 5, Color::Blue()));
  At<Transform>(root, "Plain/Blue")->SetAsFirstSibling();
  EXPECT_TRUE(Shows(DrawFrame(), 5, 5, Color::Green()));
  At<Canvas>(root, "Red")->OverrideSorting = true;
  EXPECT_TRUE(Shows(DrawFrame(), 5, 5, Color::Red()));
  root->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_TRUE(Shows(DrawFrame(), 5, 5, Color::Black()));

  root->SetActive(false);
  // Finding the canvas must work although the object is inactive and the canvas is disabled.
  EXPECT_EQ(At<Image>(root, "Plain/Green")->GetCanvas(), root->GetComponent<Canvas>());
}

TEST(Canvas, KeepsItsOwnRectangleWhenItIsParentedAfterBeingARoot) {
  const auto root = InstantiateJson(R"({"Canvas": {}})");
  const auto panel = InstantiateJson(R"({"anchor": "fill", "margins": 10, "Canvas": {}})")->GetRectTransform();
  // As a root the panel did not use its own anchors and margins; once parented they apply again,
  // and a margin of 10 on each side takes 20 off both axes.
  panel->SetParent(root->GetTransform(), Placement::KeepLocal);
  EXPECT_EQ(panel->GetRect().Size(), (root->GetRectTransform()->GetRect().Size() - Vector2{20, 20}));
  EXPECT_EQ(panel->LocalPosition(), Vector3());
}

TEST(Canvas, GroupsAndTheRenderersColourMultiply) {
  UseScreen(20, 20);
  const auto root = InstantiateJson(R"({"Canvas": {}, "CanvasGroup": {"Alpha": 0.5},
    "children": {"Inner": {"CanvasGroup": {"Alpha": 0.5}, "Image": {}}}})");
  At<CanvasRenderer>(root, "Inner")->SetColor(Color::Red());
  // The two groups multiply to 0.5 * 0.5 = 0.25 over black; once the parent group is ignored, only
  // the inner 0.5 remains.
  EXPECT_TRUE(Shows(DrawFrame(), 5, 5, {0.25f, 0, 0}));
  At<CanvasGroup>(root, "Inner")->IgnoreParentGroups = true;
  EXPECT_TRUE(Shows(DrawFrame(), 5, 5, {0.5f, 0, 0}));
}

TEST(Canvas, MasksNestAndEndWithTheirObject) {
  UseScreen(40, 40);
  InstantiateJson(R"({"Canvas": {}, "children": {
    "Outer": {"anchor": "bottom-left", "size": [20, 40], "Image": {}, "Mask": {"ShowMaskGraphic": false}, "children": {
      "Inner": {"anchor": "bottom-left", "size": [40, 20], "Image": {"Color": "#0000ff"}, "Mask": {}, "children": {
        "Clip": {"anchor": "bottom-left", "size": [10, 40], "RectMask": {}, "children": {
          "Red": {"size": 200, "Image": {"Color": "#ff0000"}}}}}},
      "Green": {"anchor": "bottom-left", "at": [0, 15], "size": [40, 10], "Image": {"Color": "#00ff00"}}}},
    "After": {"anchor": "top-right", "size": 5, "Image": {}}}})");
  const Picture picture = DrawFrame();
  const Rect all{0, 0, 40, 40};
  // Outer and Clip leave red 10 wide and Inner leaves it 20 high, but green covers the rows from
  // 15 up, so 15 rows remain. Blue keeps the other 10 columns of the same rows.
  EXPECT_EQ(CountPixels(picture, all, Color::Red()), 10 * 15);
  EXPECT_EQ(CountPixels(picture, all, Color::Blue()), 10 * 15);
  EXPECT_EQ(CountPixels(picture, all, Color::Green()), 20 * 10);
  // Only the small square in the far corner is white: the outer mask's graphic is hidden, and its
  // clipping has ended by then.
  EXPECT_EQ(CountPixels(picture, all, Color::White()), 5 * 5);
}

TEST(Canvas, BatchesAcrossDrawsThatDoNotOverlap) {
  const auto root = InstantiateJson(R"({"Canvas": {}, "VerticalLayoutGroup": {}})");
  for (int row = 0; row < 5; ++row) {
    InstantiateJson(R"({"Image": {}, "children": {"Label": {"Text": {"Text": "row"}}}})", root->GetTransform());
  }
  // The rows do not overlap, so the five images merge into one draw and the five labels into
  // another.
  EXPECT_EQ(CountDraws(), 2);
  InstantiateJson(R"({"anchor": "fill", "Image": {}, "LayoutElement": {"IgnoreLayout": true}})", root->GetTransform());
  // The new image covers the labels, so it cannot join the earlier images beneath them and needs a
  // third draw.
  EXPECT_EQ(CountDraws(), 3);
}

TEST(Canvas, RebuildsOnlyWhatChanged) {
  const auto root = InstantiateJson(R"({"Canvas": {}, "children": {
    "A": {"Text": {"Text": "a"}}, "B": {"Text": {"Text": "b"}},
    "Other": {"Canvas": {"OverrideSorting": true}, "Image": {}}}})");
  const auto work = [&](const auto& change) {
    const auto before = CanvasSystem::Instance().WorkDone();
    change();
    RunFrames();
    // The count is dropped; collecting the draws here keeps any batching it sets off inside the
    // measured span.
    CountDraws();
    const auto after = CanvasSystem::Instance().WorkDone();
    return std::pair(after.GraphicsRebuilt - before.GraphicsRebuilt, after.CanvasesBatched - before.CanvasesBatched);
  };
  using testing::Pair;
  // The first pass builds everything: three graphics, and two canvases because Other is a canvas
  // of its own.
  EXPECT_THAT(work([] {}), Pair(3, 2));
  EXPECT_THAT(work([&] { At<Text>(root, "A")->SetText("a"); }), Pair(0, 0));
  // Two changes to one text are gathered into a single rebuild, and only the canvas it belongs to
  // is batched again.
  EXPECT_THAT(work([&] { At<Text>(root, "A")->SetText("c"), At<Text>(root, "A")->SetFontSize(9); }), Pair(1, 1));
  // Moving a graphic leaves its own geometry as it was, so only the batch is made anew.
  EXPECT_THAT(work([&] { At<RectTransform>(root, "B")->SetAnchoredPosition({1, 1}); }), Pair(0, 1));
}

TEST(Canvas, TheNoticeSeesAMoveForOneFrame) {
  const auto root = InstantiateJson(R"({"Canvas": {}, "children": {"Box": {"Image": {}}}})");
  const auto renderer = At<CanvasRenderer>(root, "Box");
  // Lets the creation settle first, so that it does not show up as a move.
  RunFrames();
  std::vector<bool> moved;
  Canvas::WillRenderCanvases() += [&] { moved.push_back(renderer->HasMoved()); };
  RunFrames();
  renderer->GetTransform()->SetLocalPosition({5, 0, 0});
  RunFrames(2);
  // One entry for each frame after subscribing: before the move, the frame that sees it, and the
  // one after, where the mark is gone again.
  EXPECT_EQ(moved, (std::vector{false, true, false}));
}

}  // namespace
}  // namespace Engine
