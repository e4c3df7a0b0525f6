/*
 * Checks which of several stacked objects hear a pointer event, and in what order. The fixture
 * makes a 200 by 200 screen, and each image added later lies above the earlier ones. Witnesses
 * write what they receive into one shared log, which Take reads and empties between steps. The
 * last two tests drive EventPermeate, a mask that narrows onto its target.
 */
#include <gmock/gmock.h>

#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/graphics/Image.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "ui/passing/EventPermeate.h"
#include "ui/passing/TouchScroll.h"
#include "ui/pointer/PureClickListeners.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 kMiddle{100, 100};

struct EventPassingTest : testing::Test {
  EventPassingTest() {
    UseScreen(200, 200);
    canvas = MakeCanvas();
  }

  /// A new topmost image.
  Handle<SceneObject> Layer(Handle<Transform> parent = nullptr) {
    return InstantiateJson(R"({"anchor": "fill", "Image": {}})", parent ? parent : canvas);
  }
  Handle<SceneObject> Witness(std::string name, Handle<Transform> parent = nullptr) {
    const auto trigger = Layer(parent)->AddComponent<EventTrigger>();
    using enum EventKind;
    for (const auto& [kind, event] : {std::pair{PointerDown, " down"},
                                      {Drag, " drag"},
                                      {PointerUp, " up"},
                                      {Submit, " submit"},
                                      {PointerClick, " click"}}) {
      // The text is built and copied into the callback here, because name and event are gone when
      // an event arrives.
      trigger->On(kind) += [this, text = name + event](const EventData&) { heard.push_back(text); };
    }
    return trigger->GetSceneObject();
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  Handle<Transform> canvas;
  std::vector<std::string> heard;
};

TEST_F(EventPassingTest, AClickGoesThroughAnyNumberOfPassersToTheFirstOtherObjectOnly) {
  Witness("bottom");
  const auto below = Witness("below");
  for (const char* name : {"second", "first"}) {
    // The one added last is topmost, so "first" runs before "second". The click then ends at
    // "below", and "bottom" hears nothing.
    Layer()->AddComponent<PurePointerClickPassListener>()->clickAction = [this, name] { heard.push_back(name); };
  }
  Tap(kMiddle);
  EXPECT_THAT(Take(), ElementsAre("first", "second", "below click"));

  Layer(below->GetTransform());
  Tap(kMiddle);
  EXPECT_THAT(Take(), ElementsAre("first", "second")) << "a hit's parent is not asked";

  Layer()->AddComponent<PurePointerClickListener>()->clickAction = [this] { heard.push_back("plain"); };
  Tap(kMiddle);
  EXPECT_THAT(Take(), ElementsAre("plain"));
}

TEST_F(EventPassingTest, TouchScrollGivesAClickToTheTopmostAndTheRestToAll) {
  Witness("b");
  Witness("a");
  const auto overlay = Layer()->AddComponent<TouchScroll>();
  overlay->onDragAction = [this](const PointerEventData&) { heard.push_back("own"); };
  // Down, drag and up reach both witnesses from front to back, after the overlay's own drag
  // action; the click reaches only "a".
  Drag(kMiddle, {100, 150}, 1);
  EXPECT_THAT(Take(), ElementsAre("a down", "b down", "own", "a drag", "b drag", "a up", "b up", "a click"));

  const auto other_canvas = MakeCanvas();
  other_canvas->GetComponent<Canvas>()->SortingOrder = -1;
  Witness("other", other_canvas);
  // Once a raycaster is set, events go to what it finds, and "a" and "b" hear nothing.
  overlay->raycaster = other_canvas->GetComponent<GraphicRaycaster>();
  Tap(kMiddle);
  EXPECT_THAT(Take(), ElementsAre("other down", "other up", "other click"));
}

TEST_F(EventPassingTest, TwoTouchScrollsDoNotHandAnEventBackAndForth) {
  Witness("a");
  Layer()->AddComponent<TouchScroll>();
  Layer()->AddComponent<TouchScroll>();
  Tap(kMiddle);
  EXPECT_THAT(Take(), Contains("a click").Times(1));
}

TEST_F(EventPassingTest, ASpotlightClosesInOnItsTargetAndLetsOnlyThatBePressed) {
  Witness("ground");
  const auto target = Witness("target");
  target->GetRectTransform()->SetOffsets({120, 110}, {-50, -50});  // 30 by 40, about (135, 130)
  Witness("cover");
  // Built inactive, so that the target is set before the mask first becomes active.
  const auto mask = InstantiateJson(R"({"anchor": "fill", "active": false, "EventPermeate": {},
      "Image": {"Color": "#000000", "Material": {"Shader": "@shaders.quab/RQSpotlight"}}})",
                                    canvas);
  mask->GetComponent<EventPermeate>()->target = target;
  mask->SetActive(true);

  const auto material = mask->GetComponent<Image>()->GetMaterial();
  EXPECT_TRUE(Near(material->GetVector("_Center"), {35, 30, 0, 0}));
  // The radius starts at the distance from the target's middle to the farthest corner, (0, 0),
  // about 187.4. Pixel (10, 10) is about 173.3 away and so still clear.
  EXPECT_NEAR(material->GetFloat("_Silder"), std::hypot(135.0f, 130.0f), 0.01f);
  EXPECT_TRUE(Shows(DrawFrame(), 10, 10, Color::White()));
  RunSeconds(0.25);
  EXPECT_GT(material->GetFloat("_Silder"), 60);
  RunSeconds(3);
  // The final radius is half the target's diagonal, hypot(30, 40) / 2 = 25. Below, x = 157 is 22
  // from the middle and stays clear, while x = 170 is 35 away and is covered.
  EXPECT_NEAR(material->GetFloat("_Silder"), 25, 0.01f);
  const Picture picture = DrawFrame();
  EXPECT_TRUE(Shows(picture, 157, 130, Color::White()));
  EXPECT_TRUE(Shows(picture, 170, 130, Color::Black()));

  // This point misses the target, whose left side is at x = 120, so the mask swallows the tap.
  Tap(kMiddle);
  EXPECT_THAT(Take(), IsEmpty());
  Tap(target);
  EXPECT_THAT(Take(), ElementsAre("target down", "target up", "target submit", "target click"));
}

TEST_F(EventPassingTest, ASpotlightWithoutAMaterialSaysSoOnce) {
  const EngineLogCapture console;
  InstantiateJson(R"({"Image": {}, "EventPermeate": {"target": "."}})", canvas);
  // Three frames with a single message show that the complaint is not repeated per frame.
  RunFrames(3);
  EXPECT_THAT(console.Messages(), ElementsAre(testing::HasSubstr("has no material")));
}

}  // namespace
}  // namespace RQFrame
