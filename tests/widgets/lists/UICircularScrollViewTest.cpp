#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/text/Text.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "widgets/lists/UICircularScrollView.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr char kColumns[] = R"({"size": [300, 90], "Image": {"Color": "#203040"}, "RectMask": {},
  "ScrollView": {"Content": "Content", "Vertical": false, "Movement": "Clamped", "Inertia": false},
  "UICircularScrollView": {"m_Row": 2, "m_Spacing": 10, "m_PointingFirstArrow": "First", "m_PointingEndArrow": "End"},
  "children": {
    "Content": {"anchor": "top-left", "size": [0, 0], "children": {
      "Cell": {"anchor": "bottom-left", "pivot": [0, 1], "size": [50, 40], "Image": {"Color": "#2bb3a0"},
        "children": {"Label": {"anchor": "fill", "Text": {"Alignment": "MiddleCenter"}}}}}},
    "First": {"anchor": "right", "size": [6, 20], "Image": {}}, "End": {"anchor": "left", "size": [6, 20], "Image": {}}}})";

constexpr char kRows[] = R"({"size": [100, 126], "Image": {"Color": "#203040"}, "RectMask": {},
  "ScrollView": {"Content": "View/Content", "Viewport": "View", "Horizontal": false, "Movement": "Clamped"},
  "UICircularScrollView": {"m_Direction": "Vertical", "m_Spacing": 2},
  "children": {"View": {"anchor": "fill", "pivot": [0, 0], "margins": [0, 16, 0, 10], "children": {
    "Content": {"anchor": "top-left", "size": [100, 0], "children": {
      "Cell": {"anchor": "bottom-left", "pivot": [0, 0.5], "size": [100, 18], "Image": {"Color": "#2bb3a0"},
        "children": {"Label": {"anchor": "fill", "Text": {"Alignment": "MiddleCenter"}}}}}}}}}})";

class CircularScrollTest : public testing::Test {
 protected:
  void Build(std::string_view json) {
    UseScreen(320, 140);
    root_ = InstantiateJson(json, MakeCanvas());
    list_ = root_->GetComponent<UICircularScrollView>();
    view_ = root_->GetComponent<ScrollView>();
    list_->Init([this](Handle<SceneObject> cell, int number) {
      cell->GetComponentInChildren<Text>()->SetText(std::to_string(number));
      filled_.push_back(number);
    });
  }

  /// The place of each active cell, by the number on it.
  std::map<int, Vector2> Cells() const {
    std::map<int, Vector2> cells;
    for (const auto& label : view_->Content->GetComponentsInChildren<Text>()) {
      EXPECT_TRUE(
          cells.emplace(std::stoi(label->GetText()), label->GetTransform()->Parent()->LocalPosition().XY()).second);
    }
    return cells;
  }

  std::string Arrows() const {
    std::string shown;
    for (const auto arrow : {list_->m_PointingFirstArrow, list_->m_PointingEndArrow}) {
      if (arrow->ActiveSelf()) shown += arrow->Name();
    }
    return shown;
  }

  Handle<SceneObject> root_;
  Handle<UICircularScrollView> list_;
  Handle<ScrollView> view_;
  std::vector<int> filled_;
};

TEST_F(CircularScrollTest, TenThousandEntriesDraggedEndToEndShareAFewCells) {
  Build(kColumns);
  list_->ShowList(10'000, 0);
  EXPECT_EQ(Arrows(), "First");
  PressAt({300, 70});
  MoveTo({280, 70});
  for (float x = 280; view_->HorizontalNormalizedPosition() < 1; x -= 290) {
    MoveTo({x, 70});
    for (const auto& [number, place] : Cells()) {
      ASSERT_EQ(place, (Vector2{60.0f * ((number - 1) / 2), -50.0f * ((number - 1) % 2)})) << number;
    }
    if (x == 280 - 290 * 500) {
      EXPECT_EQ(Arrows(), "FirstEnd");
      DrawFrame();
    }
  }
  Release();
  EXPECT_LE(view_->Content->ChildCount(), 12);
  EXPECT_EQ(filled_.size(), 10'000u);
  EXPECT_TRUE(std::ranges::is_sorted(filled_));
  EXPECT_EQ(Arrows(), "End");
}

TEST_F(CircularScrollTest, RowsRunUpwardsFromTheStartIndex) {
  Build(kRows);
  list_->ShowList(100, 40);
  EXPECT_FLOAT_EQ(view_->Content->SizeDelta().y, 20 * 98.7f);
  EXPECT_FLOAT_EQ(view_->Content->LocalPosition().y, -(2 * 40 + 18 * 39.65f));
  EXPECT_THAT(filled_, ElementsAre(39, 40, 41, 42, 43, 44, 45, 46, 47));
  EXPECT_EQ(Cells().at(41), (Vector2{0, 800}));

  view_->SetVerticalNormalizedPosition(1);
  RunFrames();
  DrawFrame();
  EXPECT_EQ(Cells().begin()->first, 93);
  EXPECT_EQ(Cells().rbegin()->first, 100);
}

TEST_F(CircularScrollTest, AnotherListKeepsThePlacesOfTheOldOneUnlessItClears) {
  Build(kColumns);
  list_->ShowList(100, 0);
  filled_.clear();
  list_->m_Spacing = 0;
  list_->ShowList(3, 0);
  EXPECT_THAT(filled_, ElementsAre(1, 2, 3));
  EXPECT_EQ(Cells().size(), 3u);
  EXPECT_EQ(Cells().at(3), (Vector2{60, 0}));
  EXPECT_EQ(view_->Content->SizeDelta(), (Vector2{300, 0}));
  EXPECT_EQ(Arrows(), "");

  list_->m_IsClearList = true;
  list_->ShowList(3, 0);
  EXPECT_EQ(Cells().at(3), (Vector2{50, 0}));
  EXPECT_EQ(view_->Content->ChildCount(), 12);
}

TEST_F(CircularScrollTest, EntriesWhosePlacesAreOutOfOrderAreStillFound) {
  Build(kColumns);
  list_->ShowList(40, 0);
  list_->m_Row = 10;
  list_->ShowList(50, 0);
  EXPECT_EQ(Cells().size(), 12u + 10u);
}

TEST_F(CircularScrollTest, RefillsReachOnlyCellsInRangeEvenRenamedOnes) {
  Build(kColumns);
  RunFrames();
  list_->UpdateList();
  list_->AddUpdateCallBack([](Handle<SceneObject> cell, int) { cell->SetName("Offer"); });
  list_->ShowList(100, 0);
  filled_.clear();
  for (const int number : {0, 2, 50, 101}) list_->UpdateCell(number);
  EXPECT_THAT(filled_, ElementsAre(2));
  list_->UpdateList();
  EXPECT_EQ(filled_.size(), 13u);
}

TEST_F(CircularScrollTest, ACallbackMayShowAnotherList) {
  Build(kColumns);
  list_->ShowList(20, 0);
  list_->AddUpdateCallBack([&](Handle<SceneObject>, int number) {
    if (number == 13) list_->ShowList(4, 0);
  });
  view_->SetHorizontalNormalizedPosition(1);
  RunFrames(3);
  EXPECT_EQ(Cells().size(), 4u);
  EXPECT_EQ(Cells().rbegin()->first, 4);
}

TEST(UICircularScrollView, RefusesWhatItCannotLayOutAndLeavesASharedTemplateAlone) {
  const auto list = InstantiateJson(kColumns)->GetComponent<UICircularScrollView>();
  const auto shared = TemplateFromJson(R"({"size": [50, 40]})");
  list->m_CellSceneObject = shared;
  EXPECT_THROW(list->ShowList(1, 0), InvalidOperationError);
  list->Init(nullptr);
  list->ShowList(1, 0);
  EXPECT_EQ(shared->GetScene(), nullptr);
  list->m_Row = 0;
  EXPECT_THROW(list->ShowList(1, 0), OutOfRangeError);
}

}  // namespace
}  // namespace RQFrame
