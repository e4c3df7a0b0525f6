#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "widgets/lists/EnhanceScrollView.h"

namespace RQFrame {
namespace {

using namespace Testing;

// The camera shows one unit for each pixel, so both roads see the items in the same places.
constexpr char kCarousel[] = R"({"EnhanceScrollView": {
    "inputType": "UIEventInput", "sourceCamera": "Eye", "cellWidth": 60, "yFixedPositionValue": 0, "factor": 0.002,
    "positionCurve": {"keys": [[0, -0.5, 1, 1], [1, 0.5, 1, 1]], "preWrapMode": "Loop", "postWrapMode": "Loop"},
    "scaleCurve": {"keys": [[0, 0.5], [0.5, 1], [1, 0.5]], "preWrapMode": "Loop", "postWrapMode": "Loop"},
    "depthCurve": {"keys": [[0, 0], [0.5, 1], [1, 0]], "preWrapMode": "Loop", "postWrapMode": "Loop"}},
  "children": {"Items": {}, "Eye": {"position": [0, 0, -50], "Camera": {"Orthographic": true, "OrthographicSize": 60}}}})";

constexpr char kItem[] = R"({"size": [80, 100], "layer": 5, "Image": {}, "Outline": {}, "EnhanceItem": {},
  "UDragEnhanceView": {}, "DragEnhanceView": {}, "BoxCollider": {"Size": [80, 100, 1]}})";

class CarouselTest : public testing::Test {
 protected:
  CarouselTest() {
    UseScreen(320, 120);
    view_ = InstantiateJson(kCarousel, MakeCanvas())->GetComponent<EnhanceScrollView>();
    view_->setAction([this] { ++steps_; });
  }

  void Fill(int count, int start) {
    for (int index = 0; index < count; ++index)
      items_.push_back(InstantiateJson(kItem, view_->GetTransform()->Find("Items")));
    view_->initEnhanceScrollViewByScript(items_, start);
  }

  /// Checks that this item, and no other, is in the centre and highlighted.
  void ExpectCentered(int index) {
    EXPECT_EQ(view_->getCurCenterItemIndexInFirstInputList(), index);
    const auto node = items_[index]->GetTransform();
    EXPECT_NEAR(node->LocalPosition().x, 0, 0.01f);
    EXPECT_NEAR(node->LocalScale().x, 1, 0.01f);
    EXPECT_EQ(view_->GetCurrentImage(), node->GetComponent<Image>());
    for (const auto& item : items_) {
      EXPECT_EQ(item->GetComponent<Image>()->GetColor(), item == items_[index] ? Color::White() : Color::Gray());
    }
  }

  Handle<EnhanceScrollView> view_;
  std::vector<Handle<SceneObject>> items_;
  int steps_ = 0;
};

TEST_F(CarouselTest, StartsWithTheChosenItemInTheCentreAndInFront) {
  Fill(5, 2);
  ExpectCentered(2);
  for (int index = 0; index < 5; ++index) {
    EXPECT_NEAR(items_[index]->GetTransform()->LocalPosition().x, 60 * (index - 2), 0.01f);
  }
  EXPECT_EQ(items_[2]->GetTransform()->SiblingIndex(), 4);
  EXPECT_TRUE(Shows(DrawFrame(), 160 + 38, 60, Color::White()));
  RunSeconds(1);
  EXPECT_EQ(steps_, 0);
}

TEST_F(CarouselTest, ABadStartIndexAndAMissingCameraAreLogged) {
  const EngineLogCapture log;
  view_->inputType = InputSystemType::WorldRaycastInput;
  view_->sourceCamera = nullptr;
  Fill(4, 7);
  ExpectCentered(1);
  EXPECT_FLOAT_EQ(view_->listEnhanceItems[0]->CenterOffSet, -0.5f);
  EXPECT_EQ(std::ranges::count_if(log.Messages(), [](const auto& line) { return line.starts_with("## "); }), 2);
}

TEST_F(CarouselTest, AClickTweensOnceAndButtonsWrapRound) {
  Fill(5, 2);
  view_->listEnhanceItems[4]->OnClickEnhanceItem();
  view_->OnBtnLeftClick();
  RunFrames(1, 0.1);
  EXPECT_NEAR(items_[4]->GetTransform()->LocalPosition().x, 60, 0.01f);
  RunSeconds(1);
  EXPECT_NEAR(view_->curHorizontalValue(), 0.1f, 1e-5f);
  EXPECT_EQ(steps_, 1);
  ExpectCentered(4);

  view_->lerpDuration = 0;
  view_->OnBtnRightClick();
  RunFrames(1, 0);
  ExpectCentered(0);
  view_->OnBtnLeftClick();
  RunFrames();
  ExpectCentered(4);
}

TEST_F(CarouselTest, ADragThroughTheEventSystemSnapsAndCallsBackOnce) {
  Fill(5, 2);
  PressAt({160, 60});
  MoveTo({225, 60});
  EXPECT_FLOAT_EQ(view_->curHorizontalValue(), 0.63f);
  Release();
  RunSeconds(1);
  ExpectCentered(1);
  EXPECT_EQ(steps_, 1);
}

TEST_F(CarouselTest, ADragByRaysWorksWithAFingerAndWithTheMouse) {
  view_->inputType = InputSystemType::WorldRaycastInput;
  Fill(5, 2);
  Drag({160, 60}, {60, 60});
  RunSeconds(1);
  ExpectCentered(3);

  InputSource::MoveMouse({160, 60});
  InputSource::PressMouseButton(0);
  RunFrames(2);
  InputSource::MoveMouse({260, 60});
  RunFrames();
  InputSource::ReleaseMouseButton(0);
  RunSeconds(1);
  ExpectCentered(2);

  // A tap, a drag from beside the items, and a drag while dragging is off.
  Tap({160, 60});
  Drag({160, 2}, {60, 2});
  view_->EnableDrag(false);
  Drag({160, 60}, {60, 60});
  RunSeconds(1);
  ExpectCentered(2);
  EXPECT_EQ(steps_, 2);
}

TEST_F(CarouselTest, AnEmptyCarouselDoesNothing) {
  Fill(0, 0);
  view_->OnBtnRightClick();
  view_->OnDragEnhanceViewMove({10, 0});
  view_->OnDragEnhanceViewEnd();
  RunSeconds(1);
  EXPECT_FALSE(view_->getCurCenterItem());
  EXPECT_EQ(view_->curHorizontalValue(), 0.5f);
  EXPECT_EQ(steps_, 0);
}

}  // namespace
}  // namespace RQFrame
