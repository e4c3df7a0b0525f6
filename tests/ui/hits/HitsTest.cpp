/*
 * Checks which objects a screen point reaches and what is recorded about each hit. The first test
 * runs a canvas raycaster and then a physics raycaster over one shared list; the other two send
 * taps and watch a click listener. Every test sets the screen to 200 by 200 first, because the
 * points are pixels of that screen.
 */
#include <gmock/gmock.h>

#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "support/systems/TestSystem.h"
#include "ui/hits/Raycasters.h"
#include "ui/pointer/PureClickListeners.h"

namespace RQFrame {
namespace {

using namespace Testing;

constexpr Vector2 kMiddle{100, 100};

TEST(RaycastersTest, RewriteTheirOwnHitsAndNoOthers) {
  UseScreen(200, 200);
  const auto scene = InstantiateJson(R"({"children": {
    "Eye": {"Camera": {}, "RQPhysicsRaycaster": {}},
    "Marked": {"position": [0, 0, 3.50009], "BoxCollider": {}, "RQPhysicsSortLayer": {"sortingLayer": 2, "sortingOrder": 7},
               "children": {"Plain": {"position": [0, 0, 2], "BoxCollider": {}}}},
    "Canvas": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "/Eye", "PlaneDistance": 2.30005, "SortingOrder": 4},
               "RQGraphicRaycaster": {}, "children": {"Back": {"Image": {}}, "Front": {"Image": {}}}}}})");
  RunFrames();
  const RaycastResult earlier{.Distance = 0.5f, .SortingGroupId = 3, .WorldNormal = {0, 1, 0}};
  // The list starts with a foreign hit, so a raycaster that overwrote or reordered entries it did
  // not add would show up in hits[0].
  std::vector<RaycastResult> hits{earlier};
  const auto graphic = At<RQGraphicRaycaster>(scene, "Canvas");
  graphic->Raycast(PointerEventData(kMiddle), hits);
  At<RQPhysicsRaycaster>(scene, "Eye")->Raycast(PointerEventData(kMiddle), hits);

  // Rays begin on the near plane, at 0.3.
  ASSERT_EQ(hits.size(), 5u);
  EXPECT_EQ(hits[0], earlier);
  // Distances come out in ten-thousandths with the rest cut off: (2.30005 - 0.3) * 10000 = 20000.5
  // gives 20000. Index matches the place in the shared list, where earlier holds 0.
  EXPECT_EQ(hits[1], (RaycastResult{.Target = At<Transform>(scene, "Canvas/Front")->GetSceneObject(),
                                    .Source = graphic,
                                    .Distance = 20000,
                                    .Index = 1,
                                    .Depth = 1,
                                    .SortingOrder = 4,
                                    .ScreenPosition = kMiddle}));
  // The box reaches half a unit towards the camera: (3.50009 - 0.5 - 0.3) * 10000 = 27000.9, cut
  // to 27000.
  EXPECT_EQ(std::tuple(hits[3].Distance, hits[3].SortingLayer, hits[3].SortingOrder), std::tuple(27000, 2, 7));
  EXPECT_TRUE(Near(hits[3].WorldNormal, {0, 0, -1}));
  // Plain is a child of Marked and still reports layer 0 and order 0, so a sort layer does not
  // pass down to children.
  EXPECT_EQ(std::tuple(hits[4].Distance, hits[4].SortingLayer, hits[4].SortingOrder), std::tuple(47000, 0, 0));
}

TEST(InvisibleGraphicsTest, TakeClicksAndDrawNothing) {
  UseScreen(200, 200);
  const auto canvas = MakeCanvas();
  for (const std::string kind : {"NonDrawingGraphic", "RQTouchArea", "RoqaComm.InvisibleImage"}) {
    bool is_clicked = false;
    const auto area = InstantiateJson(R"({")" + kind + R"(": {}})", canvas);
    area->AddComponent<PurePointerClickListener>()->clickAction = [&] { is_clicked = true; };
    Tap(kMiddle);
    EXPECT_TRUE(is_clicked) << kind;
    EXPECT_TRUE(Shows(DrawFrame(), 100, 100, Color::Black())) << kind;
  }
}

TEST(ClickAreaTest, WidensItsObjectOnceTheTaskQueueHasRun) {
  UseScreen(200, 200);
  const TestSystem system;
  const auto icon =
      InstantiateJson(R"({"size": [20, 20], "Image": {}, "ClickArea": {}, "children": {"Badge": {}}})", MakeCanvas());
  int clicks = 0;
  icon->AddComponent<PurePointerClickListener>()->clickAction = [&] { ++clicks; };
  RunFrames(2);
  // The area is put in front of Badge in the child order, so code that finds children by index
  // sees them shifted by one.
  EXPECT_EQ(icon->GetTransform()->GetChild(0)->Name(), "ClickArea");

  // The icon itself ends 10 pixels from the middle. Taps count at 29 across and 19 up or down, and
  // miss at 31 and 21.
  for (const Vector2 inside : {Vector2{29, 19}, {-29, -19}}) Tap(kMiddle + inside);
  EXPECT_EQ(clicks, 2);
  for (const Vector2 outside : {Vector2{31, 0}, {0, -21}}) Tap(kMiddle + outside);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace RQFrame
