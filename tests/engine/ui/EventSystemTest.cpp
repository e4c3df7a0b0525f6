/*
 * Checks which objects pointer and key events reach, in what order, and what a raycast hits. The
 * fixture's Listen attaches a handler for every listed event kind to an object and notes each call
 * by name in heard_. Heard returns those names and empties the list, so each check sees only what
 * happened since the previous one. HitsAt bypasses input and asks the raycasters directly, listing
 * the names of the hits in the order they come back.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class Events : public testing::Test {
 protected:
  void SetUp() override { UseScreen(200, 200); }

  Handle<SceneObject> Build(std::string_view json) { return InstantiateJson(json, MakeCanvas()); }

  void Listen(Handle<SceneObject> object) {
    // The index is cast to EventKind, so these names have to stay in the order of that enum.
    constexpr const char* kNames[] = {"enter", "exit", "down",   "up",       "click", "begin",
                                      "drag",  "end",  "select", "deselect", "submit"};
    const auto trigger = object->AddComponent<EventTrigger>();
    for (int kind = 0; kind < std::ssize(kNames); ++kind) {
      trigger->On(static_cast<EventKind>(kind)) += [this, name = kNames[kind]](const auto&) { heard_.push_back(name); };
    }
  }

  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  static std::vector<std::string> HitsAt(Vector2 position) {
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(PointerEventData(position), hits);
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits) names.push_back(hit.Target->Name());
    return names;
  }

 private:
  std::vector<std::string> heard_;
};

TEST_F(Events, ReachTheFirstHandlerAboveTheHitInOrder) {
  // The box has no graphic of its own. The hit is on Face, and the events climb to the box.
  const auto box = Build(R"({"children": {"Face": {"Image": {}}}})");
  Listen(box);
  Tap({100, 100});
  EXPECT_THAT(Heard(), ElementsAre("enter", "select", "down", "up", "click", "exit"));
  // The steps are 5 pixels each. The first is too short to begin a drag, the second begins it and
  // drags, the third drags. The box is already selected, so "select" does not come again, and a
  // release over it still clicks.
  Drag({100, 100}, {115, 100}, 3);
  EXPECT_THAT(Heard(), ElementsAre("enter", "down", "begin", "drag", "drag", "up", "click", "end", "exit"));
  // One step leaves the box, whose right edge is at 150, so the exit precedes the drag and there
  // is no click.
  Drag({100, 100}, {190, 100}, 1);
  EXPECT_THAT(Heard(), ElementsAre("enter", "down", "exit", "begin", "drag", "up", "end"));
  // The box is still selected and so receives the key. The tap on empty ground then deselects it.
  HitKey(KeyCode::Return);
  Tap({1, 1});
  EXPECT_THAT(Heard(), ElementsAre("submit", "deselect"));

  const auto face = box->GetTransform()->Find("Face")->GetSceneObject();
  // Execute looks at the given object alone and does not climb to the box, which has the handler.
  EXPECT_FALSE(ExecuteEvents::Execute(face, &IPointerClickHandler::OnPointerClick, {}));
}

TEST_F(Events, TheMouseHoversAndACancelledTouchDoesNotClick) {
  Listen(Build(R"({"Image": {}})"));
  InputSource::MoveMouse({100, 100});
  InputSource::PressMouseButton(0);
  InputSource::ReleaseMouseButton(0);
  InputSource::MoveMouse({1, 1});
  // The whole gesture was queued without a frame in between. None of it may be lost or merged.
  RunFrames(4);
  EXPECT_THAT(Heard(), ElementsAre("enter", "select", "down", "up", "click", "exit"));

  PressAt({100, 100});
  InputSource::CancelTouch(0);
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre("enter", "down", "up", "exit"));
}

TEST_F(Events, ADragOfTheParentTakesTheClickFromAButton) {
  const auto list = Build(R"({"children": {"Buy": {"Image": {}, "Button": {}}}})");
  Listen(list);
  int clicks = 0;
  At<Button>(list, "Buy")->Clicked += [&] { ++clicks; };
  // Five pixels are too few for a drag, so the button keeps its click. With 30 the list takes over
  // the gesture, and the button gets no click although the release is still above it.
  Drag({100, 100}, {105, 100});
  EXPECT_EQ(clicks, 1);
  Drag({100, 100}, {130, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Events, HitsHeedFlagsGroupsMasksAndFacing) {
  const auto root = Build(R"({"children": {
    "Plain": {"Image": {"Color": "#00000000"}},
    "NoTarget": {"Image": {"RaycastTarget": false}},
    "Reversed": {"rotation": [0, 180, 0], "Image": {}},
    "Flat": {"scale": [1, 1, 0], "Image": {}},
    "Group": {"CanvasGroup": {"BlocksRaycasts": false}, "children": {"Passed": {"Image": {}}}},
    "Window": {"size": 10, "RectMask": {}, "children": {"Masked": {"Image": {}}}},
    "Own": {"Canvas": {}, "GraphicRaycaster": {}, "Image": {}},
    "Last": {"Canvas": {}, "Image": {}}}})");
  // Later siblings come first. Full transparency and a z scale of 0 do not prevent a hit, whereas
  // a cleared RaycastTarget, a face turned away and a group that blocks no raycasts do. Last is
  // hit without a raycaster of its own.
  EXPECT_THAT(HitsAt({100, 100}), ElementsAre("Last", "Own", "Masked", "Flat", "Plain"));
  At<GraphicRaycaster>(root, "Own")->SetEnabled(false);
  // The window of 10 reaches from 95 to 105, so at 120 its mask cuts Masked off.
  EXPECT_THAT(HitsAt({120, 100}), ElementsAre("Last", "Flat", "Plain"));
  EXPECT_THAT(HitsAt({10, 10}), IsEmpty());
}

TEST_F(Events, OverlaysComeBeforeCamerasAndCollidersSortByDistance) {
  const auto root = InstantiateJson(R"({"children": {
    "Eye": {"Camera": {}, "PhysicsRaycaster": {}},
    "Near": {"position": [0, 0, 3], "BoxCollider": {}},
    "Far": {"position": [0, 0, 9], "BoxCollider": {}},
    "Low": {"Canvas": {"SortingOrder": -1}, "GraphicRaycaster": {}, "Image": {}},
    "Older": {"Canvas": {}, "GraphicRaycaster": {}, "Image": {}},
    "Newer": {"Canvas": {}, "GraphicRaycaster": {}, "Image": {}},
    "Plane": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "../Eye", "PlaneDistance": 6},
              "GraphicRaycaster": {}, "Image": {}}}})");
  // Overlay canvases come first, by sorting order and then the newer before the older. The rest
  // follow by distance from the camera: 3, 6 and 9.
  EXPECT_THAT(HitsAt({100, 100}), ElementsAre("Newer", "Older", "Low", "Near", "Plane", "Far"));
  // Near stands before the plane and now blocks it. Far is still hit, because this setting
  // concerns only the plane's raycaster.
  At<GraphicRaycaster>(root, "Plane")->Blocking = BlockingObjects::Colliders;
  EXPECT_THAT(HitsAt({100, 100}), ElementsAre("Newer", "Older", "Low", "Near", "Far"));
}

TEST_F(Events, AHandlerMayCastAgainThrowOrDestroyEverything) {
  const auto button = Build(R"({"Image": {}, "Button": {}})")->GetComponent<Button>();
  // The handler casts while an event is being delivered, then throws. The error has to end up in
  // the log instead of leaving Tap.
  button->Clicked += [] { throw Error(HitsAt({100, 100}).at(0)); };
  const EngineLogCapture log;
  Tap(button);
  EXPECT_THAT(log.Messages(), ElementsAre("Error: Template"));

  button->Clicked.Clear();
  // Unloading destroys the button and the event system during delivery. The log must gain no
  // second message.
  button->Clicked += [] { Scene::Active()->Unload(); };
  Tap(button);
  RunFrames();
  EXPECT_FALSE(EventSystem::Current());
  EXPECT_EQ(log.Messages().size(), 1);
}

TEST_F(Events, AButtonShowsItsStateAndObeysItsGroup) {
  const auto root = Build(R"({"CanvasGroup": {}, "children": {"Buy": {"Image": {},
    "Button": {"Colors": {"Pressed": "#ff0000", "Selected": "#00ff00", "Disabled": "#0000ff"}}}}})");
  const auto renderer = At<CanvasRenderer>(root, "Buy");
  int clicks = 0;
  At<Button>(root, "Buy")->Clicked += [&] { ++clicks; };

  PressAt({100, 100});
  // Colours fade in, so the check waits until the fade is over.
  RunSeconds(0.2);
  EXPECT_EQ(renderer->GetColor(), Color::Red());
  Release();
  RunSeconds(0.2);
  EXPECT_EQ(renderer->GetColor(), Color::Green());

  root->GetComponent<CanvasGroup>()->SetInteractable(false);
  Tap({100, 100});
  RunSeconds(0.2);
  EXPECT_EQ(renderer->GetColor(), Color::Blue());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine
