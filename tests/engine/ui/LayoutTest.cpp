/*
 * Checks where layout groups place their children and how sizes travel through nested groups. Each
 * test builds a group from JSON, and Cells runs frames so that pending layout is done before it
 * reads the children's rectangles.
 */
#include <gmock/gmock.h>

#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/text/Text.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// The active children's rectangles, measured from the parent's upper left corner with +y down.
std::vector<Rect> Cells(Handle<SceneObject> group) {
  RunFrames();
  std::vector<Rect> cells;
  const Rect whole = group->GetRectTransform()->GetRect();
  for (const auto& child : group->GetTransform()->ChildObjects()) {
    if (!child->ActiveSelf()) continue;
    const Rect own = child->GetRectTransform()->GetRect();
    const Vector3 origin = child->GetTransform()->LocalPosition();
    // Rectangles are relative to each object's own pivot, so the child's position is added and y
    // is flipped. For a centred parent of 100 and a child of 20 by 10 at (0, -15), x is 0 - 10 +
    // 50 = 40 and y is 50 + 15 - 5 = 60.
    cells.push_back({origin.x + own.x - whole.x, whole.YMax() - origin.y - own.YMax(), own.width, own.height});
  }
  return cells;
}

TEST(Layout, ARowSharesItsRoomByMinimumPreferredAndFlexibleSize) {
  const auto row = InstantiateJson(R"({"size": [130, 50],
    "HorizontalLayoutGroup": {"Padding": [5, 15, 2, 8], "Spacing": 10, "ChildControlWidth": true,
                              "ChildControlHeight": true, "ChildForceExpandHeight": true},
    "children": {"A": {"LayoutElement": {"MinSize": [10, 0], "PreferredSize": [30, 0]}},
                 "B": {"LayoutElement": {"MinSize": [10, 0], "PreferredSize": [50, 0], "FlexibleSize": [1, 0]}}}})");
  // Padding and spacing leave 130 - 20 - 10 = 100. The preferred widths take 80, and the spare 20
  // goes to B, the flexible one.
  EXPECT_THAT(Cells(row), ElementsAre(Rect{5, 2, 30, 40}, Rect{45, 2, 70, 40}));
  row->GetRectTransform()->SetSizeOnAxis(0, 80);
  // Now 50 are left, between the minimum sum of 20 and the preferred sum of 80. Each child gets
  // half of the way from its minimum to its preferred width: 10 + 10 and 10 + 20.
  EXPECT_THAT(Cells(row), ElementsAre(Rect{5, 2, 20, 40}, Rect{35, 2, 30, 40}));
}

TEST(Layout, AColumnAlignsChildrenOfTheirOwnSizeAndNoticesABareOneGoing) {
  const auto column = InstantiateJson(R"({"size": 100, "VerticalLayoutGroup": {"ChildAlignment": "LowerCenter"},
    "children": {"A": {"size": [20, 10]}, "B": {"size": [40, 30]}}})");
  EXPECT_THAT(Cells(column), ElementsAre(Rect{40, 60, 20, 10}, Rect{30, 70, 40, 30}));
  // B has no layout component of its own, yet the column has to notice that it is gone and move A
  // down to 100 - 10 = 90.
  column->GetTransform()->Find("B")->GetSceneObject()->SetActive(false);
  EXPECT_THAT(Cells(column), ElementsAre(Rect{40, 90, 20, 10}));
}

TEST(Layout, AGridFillsRowsAndAFitterFollowsIt) {
  const auto grid = InstantiateJson(R"({"size": 50, "GridLayoutGroup": {"CellSize": [20, 10], "Spacing": 5},
    "ContentSizeFitter": {"VerticalFit": "PreferredSize"},
    "children": {"A": {"size": 1}, "B": {"size": 1}, "C": {"size": 1}}})");
  // Two cells need 20 + 5 + 20 = 45 of the 50, so the third starts a new row. The fitter makes the
  // height 10 + 5 + 10 = 25 and leaves the width alone.
  EXPECT_THAT(Cells(grid), ElementsAre(Rect{0, 0, 20, 10}, Rect{25, 0, 20, 10}, Rect{0, 15, 20, 10}));
  EXPECT_EQ(grid->GetRectTransform()->SizeDelta(), (Vector2{50, 25}));
}

TEST(Layout, HeightsFollowWrappedTextThroughNestedGroups) {
  const auto dialog = InstantiateJson(R"({"size": 100, "ContentSizeFitter": {"VerticalFit": "PreferredSize"},
    "VerticalLayoutGroup": {"Padding": [0, 0, 4, 4], "ChildControlWidth": true, "ChildControlHeight": true},
    "children": {"Body": {"VerticalLayoutGroup": {"ChildControlWidth": true, "ChildControlHeight": true},
                          "children": {"Label": {"Text": {"Text": "word"}}}}}})");
  const auto label = dialog->GetComponentInChildren<Text>();
  const auto rect = dialog->GetRectTransform();
  const float line = label->PreferredHeight();
  RunFrames();
  EXPECT_EQ(rect->GetRect().height, line + 8);

  label->SetText("wordword wordword wordword");
  // The height depends on the wrapping, and so on the width, which has to be settled first. One
  // call has to manage both through all levels, without a frame.
  LayoutRebuilder::ForceRebuild(rect);
  EXPECT_EQ(rect->GetRect().height, 3 * line + 8);
  RunFrames();
  EXPECT_FALSE(LayoutRebuilder::HasPending());
}

}  // namespace
}  // namespace Engine
