/*
 * Checks the listeners that turn pointer input on one button into callbacks: the plain kinds,
 * click and long press, scrolling through a view, and ClickBehaviour. The button is 400 by 400 in
 * the middle of a 1920 by 1080 screen. Callbacks made by Note write to one shared log, which Take
 * reads and empties. The button's pressed tint is read as well, since it shows whether a press can
 * still become a click.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/Button.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "ui/pointer/ClickBehaviour.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PointerDownUpListener.h"
#include "ui/pointer/PointerListeners.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using Manager = UIEventListenerMgr;

constexpr Vector2 kMiddle{960, 540};

struct PointerListenersTest : testing::Test {
  PointerListenersTest() {
    UseScreen(1920, 1080);
    button = InstantiateJson(R"({"size": [400, 400], "Image": {}, "Button": {}})", MakeCanvas());
  }

  // The trailing pack swallows whatever else a listener passes, so one callback fits the different
  // signatures. A wrong object is logged as "?".
  auto Note(std::string name) {
    return [this, name](Handle<SceneObject> object, const auto&...) { heard.push_back(object == button ? name : "?"); };
  }
  template <class T>
  void Listen(std::string name, Handle<ScrollView> view = nullptr) {
    Manager::RegisterEventListener<T>(button, Note(name), view);
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  float PressedGrey() const { return button->GetComponent<Button>()->Colors().Pressed.r; }

  Handle<SceneObject> button;
  std::vector<std::string> heard;
};

TEST_F(PointerListenersTest, EachPlainKindReportsItsOwnEvent) {
  Listen<PointerEnterListener>("enter");
  Listen<SelectListener>("select");
  Listen<PointerDownListener>("down");
  Listen<BeginDragListener>("begin");
  Listen<DragListener>("drag");
  Listen<PointerUpListener>("up");
  Listen<EndDragListener>("end");
  Listen<PointerExitListener>("exit");
  // Both ends lie on the button, which reaches to x = 1160, so the exit comes from the release and
  // not from leaving it.
  Drag(kMiddle, kMiddle + Vector2{50, 0}, 1);
  EXPECT_THAT(Take(), ElementsAre("enter", "select", "down", "begin", "drag", "up", "end", "exit"));

  Manager::ClearAllEventListener(button);
  EXPECT_FALSE(button->GetComponent<PointerEventListener>());
}

TEST_F(PointerListenersTest, RemovingTheLastCallbackRemovesTheListenerEvenFromInsideIt) {
  const EventListenerDeleg a = Note("a");
  for (const auto& callback : {a, EventListenerDeleg(Note("b")), a}) {
    Manager::RegisterEventListener<PointerDownListener>(button, callback);
  }
  const auto listener = button->GetComponent<PointerDownListener>();
  // Removal takes out the first equal callback: a, b, a becomes b, a.
  listener->RemoveEventCBFunc(a);
  Tap(kMiddle);
  EXPECT_THAT(Take(), ElementsAre("b", "a"));

  Manager::SetEnableEventListener<PointerDownListener>(button, false);
  Tap(kMiddle);
  EXPECT_THAT(Take(), IsEmpty());
  Manager::SetEnableEventListener<PointerDownListener>(button, true);
  // Clearing the callbacks keeps the listener, whereas removing the last one singly, as below,
  // destroys it.
  Manager::ClearEventCallBack<PointerDownListener>(button);
  ASSERT_TRUE(listener);

  // Captures itself by reference, since it can only be removed by the delegate it is stored in;
  // that variable must outlive the tap.
  EventListenerDeleg once = [&](Handle<SceneObject>, const EventData&) { listener->RemoveEventCBFunc(once); };
  listener->AddEventCBFunc(once);
  Tap(kMiddle);
  EXPECT_FALSE(listener);
}

TEST_F(PointerListenersTest, APressIsAClickOrALongPressByItsLength) {
  Listen<PointerClickListener>("click");
  Listen<PointerLongDownListener>("long");
  const auto both = button->AddComponent<PointerDownUpListener>();
  both->pointerDownAction = Note("down");
  both->pointerLongAction = Note("held");
  both->pointerUpAction = Note("up");

  PressAt(kMiddle);
  RunSeconds(0.9);
  Release();
  // Waits past the long-press time to show that the release stopped the timer.
  RunSeconds(2);
  EXPECT_THAT(Take(), ElementsAre("down", "up", "click"));

  PressAt(kMiddle);
  RunSeconds(3);
  // The tint goes to 1 once the press has become long and no click can follow; the release brings
  // back 0.78.
  EXPECT_EQ(PressedGrey(), 1.0f);
  Release();
  EXPECT_THAT(Take(), ElementsAre("down", "long", "held", "up"));
  EXPECT_EQ(PressedGrey(), 0.78f);
}

TEST_F(PointerListenersTest, ADragWithinTheLimitsStillClicks) {
  Listen<PointerClickListener>("click");
  // The limits are 20 across and 15 up or down, both inclusive: 21 or 16 loses the click. They
  // count from where the drag began, not from the press.
  const std::pair<Vector2, bool> cases[] = {{{20, -15}, true}, {{21, 0}, false}, {{0, -16}, false}, {{-20, 15}, true}};
  for (const auto& [movement, clicks] : cases) {
    const Vector2 start = kMiddle + Vector2{10, 0};  // where the press becomes a drag
    PressAt(kMiddle);
    MoveTo(start);
    MoveTo(start + movement);
    EXPECT_EQ(PressedGrey(), clicks ? 0.78f : 1.0f);
    // Going back to the start does not win a lost click back.
    MoveTo(start);
    Release();
    EXPECT_EQ(Take().size(), clicks ? 1u : 0u) << movement.ToString();
  }
}

TEST_F(PointerListenersTest, AReleaseWithNeitherClickNorDragStopsTheTimer) {
  Listen<PointerClickListener>("click");
  // The press is 2 inside the right edge and the release 3 outside it: no click, and too short a
  // move for a drag. A timer left running would turn the tint to 1.
  const Vector2 edge = kMiddle + Vector2{198, 0};
  Drag(edge, edge + Vector2{5, 0}, 1);
  RunSeconds(2);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(PressedGrey(), 0.78f);
}

TEST_F(PointerListenersTest, ADragScrollsTheViewAndEndsWhenTheItemIsTakenAway) {
  const auto view = InstantiateJson(R"({"size": [400, 400], "ScrollView": {"Content": "Content", "Inertia": false},
                                        "children": {"Content": {"size": [400, 4000]}}})",
                                    button->GetTransform()->Parent())
                        ->GetComponent<ScrollView>();
  Listen<PointerClickListener>("click", view);
  PressAt(kMiddle);
  MoveTo(kMiddle + Vector2{0, 10});
  // The first 10 only start the drag, so the content moves by 110 - 10 = 100.
  MoveTo(kMiddle + Vector2{0, 110});
  EXPECT_EQ(view->Content->AnchoredPosition().y, 100);

  // The item vanishes in mid-drag, so the view has to be told of the end without a release on the
  // item.
  button->SetActive(false);
  Release();
  EXPECT_FALSE(view->IsDragging());
  EXPECT_THAT(Take(), IsEmpty());
  button->SetActive(true);
  Tap(kMiddle);
  EXPECT_THAT(Take(), ElementsAre("click"));
}

TEST_F(PointerListenersTest, AClickBehaviourComesAndGoesWithItsCallbacks) {
  const ClickBehaviour::Callback a = Note("a"), b = Note("b");
  ClickBehaviour::UnRegisterEventListener(button, a);
  for (const auto& callback : {a, b, a}) ClickBehaviour::RegisterEventListener(button, callback);
  // Here the last equal callback goes, unlike in the listeners above: a, b, a becomes a, b.
  ClickBehaviour::UnRegisterEventListener(button, a);
  Tap(kMiddle);
  EXPECT_THAT(Take(), ElementsAre("a", "b"));

  for (const auto& callback : {a, b}) ClickBehaviour::UnRegisterEventListener(button, callback);
  // The component was due to go after its last callback left; this registration in the same frame
  // must keep it working.
  ClickBehaviour::RegisterEventListener(button, b);
  RunFrames();
  Tap(kMiddle);
  EXPECT_THAT(Take(), ElementsAre("b")) << "registered in the frame in which the last one left";

  ClickBehaviour::UnRegisterEventListener(button, b);
  RunFrames();
  EXPECT_FALSE(button->GetComponent<ClickBehaviour>());
}

}  // namespace
}  // namespace RQFrame
