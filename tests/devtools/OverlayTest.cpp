/*
 * Tests the debug overlay from the tap that opens it to the items inside it. Opening runs the
 * registered handlers, which fill the items container; closing destroys the items, so each opening
 * builds them anew. Handlers and shortcut actions are registered apart from the overlay, and the
 * tests change them between openings to see what the next one picks up. The rest covers the tap
 * area, which hears input without taking it from the game, and the helpers that build plain
 * controls.
 */
#include <gmock/gmock.h>

#include <thread>

#include "devtools/overlay/DebugActionMgr.h"
#include "devtools/overlay/DebugGUI.h"
#include "devtools/overlay/NoBlockClickHandler.h"
#include "devtools/overlay/TestShortcut.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "support/systems/DevTools.h"
#include "support/systems/TestSystem.h"
#include "ui/adapters/SpecialScreenAdapter.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Measured from the bottom left, so this lies 25 below the top edge of the 750 high screen that
// SetUp chooses.
constexpr Vector2 kOnTapArea{30, 725};

class Overlay : public testing::Test {
 protected:
  void SetUp() override { UseScreen(1334, 750); }
  void TearDown() override { EXPECT_THAT(engine_log_.Messages(), IsEmpty()); }

  EngineLogCapture engine_log_;
};

// Drops the three items that the overlay brings itself: Canvas rebuilds, Overdraw and Scene tree.
// The overlay must be open, or there are not three names to skip.
std::vector<std::string> AddedItems(Handle<DebugCanvas> overlay) {
  const auto names = ActiveChildNames(overlay->itemsContainer);
  return {names.begin() + 3, names.end()};
}

// Expects an open overlay: the first switch closes it and destroys the items, the second runs the
// handlers again.
void Reopen(Handle<DebugCanvas> overlay) {
  overlay->doSwitch();
  overlay->doSwitch();
  RunFrames();
}

TEST_F(Overlay, ATapOpensItWithoutTakingTheClickAndAnotherDestroysItsItems) {
  TestSystem system;
  const auto overlay = MakeDebugOverlay(system->GetTransform());
  int clicks = 0;
  InstantiateJson(R"({"anchor": "fill", "Image": {"Color": "#33507a"}, "Button": {}})", MakeCanvas())
      ->GetComponent<Button>()
      ->Clicked += [&] { ++clicks; };
  SpecialScreenAdapter::GetScreenType();

  // The profiler is not enabled yet, so this tap opens nothing. It still counts as a click for the
  // game, like the two that follow, which makes three.
  Tap(kOnTapArea);
  system->EnableProfiler(true);
  RunFrames();
  Tap({600, 400});
  EXPECT_FALSE(overlay->IsOpened());
  Tap(kOnTapArea);
  EXPECT_EQ(clicks, 3);
  EXPECT_THAT(ActiveChildNames(overlay->itemsContainer),
              ElementsAre("Canvas rebuilds", "Overdraw", "Scene tree", "适配"));
  const auto menu = overlay->itemsContainer->Find("适配");
  EXPECT_THAT(ActiveChildNames(menu->Find("itemsContainer")), ElementsAre("iPhone X", "iPhone XS MAX"));

  Tap(menu);
  Tap(menu->Find("itemsContainer/iPhone X"));
  EXPECT_THAT(ActiveChildNames(overlay->GetTransform()->Find("screen_masks")), ElementsAre("iPhone_X"));
  // The mask of the chosen phone is drawn at the middle of the top edge.
  EXPECT_TRUE(Shows(DrawFrame(), 667, 740, Color::Black()));

  system->EnableProfiler(false);
  // Neither the scene load nor switching the profiler off and on closes the overlay or adds items
  // twice.
  Scene::Open("next", SceneMode::Replace);
  system->EnableProfiler(true);
  EXPECT_EQ(overlay->itemsContainer->ChildCount(), 4);
  EXPECT_THAT(DebugCanvas::getPersistentSceneObjects(), testing::Contains(system.Root()));

  Tap(kOnTapArea);
  EXPECT_EQ(overlay->itemsContainer->ChildCount(), 0);
  const size_t objects = EngineObject::Count();
  // An even number of taps ends with the overlay closed, as it was when the objects were counted.
  // An equal count shows that ten openings leave nothing behind.
  for (int tap = 0; tap < 20; ++tap) Tap(kOnTapArea);
  EXPECT_EQ(EngineObject::Count(), objects);
}

TEST_F(Overlay, PlacesItemsByTheirPaths) {
  DebugCanvas::addOpenHandler([](Handle<DebugCanvas> overlay) {
    // The text before a slash names a menu, which is made once and then reused, so a/b/c and a/
    // share the menu a. Buttons are not merged, hence two called plain. An empty part is a valid
    // name: a/ puts a nameless button into a, and /d makes a nameless menu.
    for (const char* path : {"a/b/c", "plain", "a/", "plain", "/d"}) overlay->AddDebugButton(path, nullptr);
  });
  const auto overlay = OpenDebugOverlay();
  for (int opening = 0; opening < 2; ++opening, Reopen(overlay)) {
    EXPECT_THAT(AddedItems(overlay), ElementsAre("a", "plain", "plain", ""));
    const auto container = overlay->itemsContainer->Find("a/itemsContainer");
    EXPECT_THAT(ActiveChildNames(container), ElementsAre("b", ""));
    EXPECT_EQ(container->GetComponentInChildren<Text>()->GetText(), "b");
    EXPECT_FALSE(container->GetSceneObject()->ActiveSelf());
  }

  overlay->doSwitch();
  // Closing destroys the items of the opening it ends. This one was added outside an opening and
  // stays alive.
  const auto stray = overlay->AddDebugButton("added while closed", nullptr);
  overlay->doSwitch();
  Reopen(overlay);
  EXPECT_TRUE(stray);
}

TEST_F(Overlay, ItemsReportOnlyWhatTheUserDoes) {
  const auto overlay = OpenDebugOverlay();
  std::vector<int> heard;
  int readings = 0;
  const auto button = overlay->AddDebugButton("More gold", [&] { heard.push_back(-1); });
  const auto toggle = overlay->AddDebugToggle("No damage", true, [&](bool on) { heard.push_back(on); });
  const auto info = overlay->AddDebugInfo("Server", [&] { return "reading " + std::to_string(++readings); }, 0.01f);
  const auto dropdown = overlay->AddDebugDropdown("Speed", "Slow;Normal;Fast", 2, [&](int at) { heard.push_back(at); });
  // The text is cut at the semicolon, so a lone one yields two empty options.
  EXPECT_THAT(overlay->AddDebugDropdown("Menu/Empty", ";", 0, nullptr)->Options(), ElementsAre("", ""));
  RunFrames(3);
  EXPECT_EQ(dropdown->CaptionText->GetText(), "Speed");
  // The frames have brought a single reading; the second one comes from the tap on the item.
  EXPECT_EQ(readings, 1);

  Tap(button);
  Tap(toggle);
  Tap(info);
  Tap(dropdown);
  DrawFrame();
  Tap(dropdown->GetTransform()->Find("Dropdown List/Content/Item 1: Normal"));
  // The start values, true and 2, are not reported. What is heard comes from the taps: the
  // button's -1, the toggle going off as 0, and option 1.
  EXPECT_THAT(heard, ElementsAre(-1, 0, 1));
  EXPECT_EQ(info->GetComponentsInChildren<Text>().back()->GetText(), "reading 2");
  EXPECT_EQ(dropdown->CaptionText->GetText(), "Normal");
}

// A handler bound to an object can be cleared by that object's class. The name becomes the
// button's label and so tells which handler has run.
struct Cheats : Object {
  explicit Cheats(std::string name) : Name(std::move(name)) {}
  void AddItems(Handle<DebugCanvas> overlay) { overlay->AddDebugButton(Name, nullptr); }
  std::string Name;
};
struct MoreCheats : Cheats {
  using Cheats::Cheats;
};

TEST_F(Overlay, HandlersAreClearedByClassAndMayRegisterOthers) {
  DebugCanvas::addOpenHandler(Bind(New<Cheats>("base"), &Cheats::AddItems));
  DebugCanvas::addOpenHandler([](Handle<DebugCanvas> overlay) {
    overlay->AddDebugButton("unbound", nullptr);
    // Registering during the walk must neither block nor run the new handler in the same walk:
    // derived first appears at the next opening.
    DebugCanvas::addOpenHandler(Bind(New<MoreCheats>("derived"), &Cheats::AddItems));
  });
  const auto overlay = OpenDebugOverlay();
  EXPECT_THAT(AddedItems(overlay), ElementsAre("base", "unbound"));
  Reopen(overlay);
  EXPECT_THAT(AddedItems(overlay), ElementsAre("base", "unbound", "derived"));
  DebugCanvas::ClearHandlers(ClassOf<MoreCheats>());
  Reopen(overlay);
  EXPECT_THAT(AddedItems(overlay), ElementsAre("base", "unbound"));
  // Each opening has registered another MoreCheats handler, the last one after the previous
  // clearing. It is gone as well, so clearing a class takes its subclasses along, while the
  // unbound handler stays.
  DebugCanvas::ClearHandlers(ClassOf<Cheats>());
  Reopen(overlay);
  EXPECT_THAT(AddedItems(overlay), ElementsAre("unbound"));
}

TEST_F(Overlay, AHandlerThatThrowsEndsTheWalkAndFreesTheLock) {
  const auto overlay = OpenDebugOverlay();
  DebugCanvas::addOpenHandler(Bind(New<Cheats>("before"), &Cheats::AddItems));
  DebugCanvas::addOpenHandler([](Handle<DebugCanvas>) { throw InvalidOperationError("broken"); });
  DebugCanvas::addOpenHandler(Bind(New<Cheats>("after"), &Cheats::AddItems));
  EXPECT_THROW(Reopen(overlay), InvalidOperationError);
  // The exception skipped the frame that Reopen would have run.
  RunFrames();
  EXPECT_THAT(AddedItems(overlay), ElementsAre("before"));
  // A second thread is needed here: the thread that took the lock might be able to take it again,
  // while another one would wait forever in join.
  std::thread([] { DebugCanvas::ClearHandlers(ClassOf<Cheats>()); }).join();
}

TEST_F(Overlay, ShortcutsRunWhatIsRegisteredAtTheClick) {
  const auto overlay = MakeDebugOverlay();
  // Set while the overlay is still inactive, so that it starts without this button.
  overlay->testShortcut->checkCacheBtn = nullptr;
  overlay->GetSceneObject()->SetActive(true);
  RunFrames();
  Tap(kOnTapArea);
  const auto buttons = overlay->testShortcut->GetComponentsInChildren<Button>();

  std::vector<int> run;
  for (int type = 0; type <= 8; ++type) {
    // A later action of the same type replaces the earlier one, so this one must not run.
    DebugActionMgr::getInstance()->addAction(ACTION_TYPE(type), [] { FAIL() << "replaced"; });
    DebugActionMgr::getInstance()->addAction(ACTION_TYPE(type), [&run, type] { run.push_back(type); });
  }
  for (const auto& button : buttons) Tap(button);
  DebugActionMgr::getInstance()->ClearAction();
  Tap(buttons[0]);
  // Actions exist for 0 to 8, but 3 and 8 are not run by a button here. The last tap adds nothing
  // because the actions were cleared before it.
  EXPECT_THAT(run, ElementsAre(0, 1, 2, 4, 5, 6, 7));
}

// Writes what it hears as a string: v for down, a dash for a move, ^ for up.
class PointerTrace : public NoBlockPointerHandler {
 public:
  std::string Heard;

 protected:
  void OnNoBlockPointerDown() override { Heard += 'v'; }
  void OnNoBlockPointerMove() override { Heard += '-'; }
  void OnNoBlockPointerUp() override { Heard += '^'; }
};

// The second image fills the canvas and lies over the area, so an ordinary click would not reach
// the component under test.
template <class T>
Handle<T> CoveredTapArea() {
  const auto canvas = MakeCanvas();
  const auto area = InstantiateJson(R"({"anchor": "bottom-left", "Image": {}})", canvas);
  InstantiateJson(R"({"anchor": "fill", "Image": {}})", canvas);
  return area->AddComponent<T>();
}

TEST_F(Overlay, TheTapAreaFollowsFingerAndMouseOnlyOverItself) {
  const auto area = CoveredTapArea<PointerTrace>();
  // The four steps put the finger at 50, 90, 130 and 170. The first two are over the area and give
  // the dashes; the later moves and the lift are outside and go unheard.
  Drag({10, 10}, {170, 10}, 4);
  EXPECT_EQ(std::exchange(area->Heard, ""), "v--");

  PressAt({10, 10});
  RunFrames();
  // A cancelled touch ends without an up.
  InputSource::CancelTouch(0);
  RunFrames(2);
  EXPECT_EQ(std::exchange(area->Heard, ""), "v-");

  const auto click = [] {
    InputSource::MoveMouse({20, 20});
    InputSource::PressMouseButton(0);
    RunFrames(2);
    InputSource::ReleaseMouseButton(0);
    RunFrames(2);
  };
  click();
  EXPECT_EQ(std::exchange(area->Heard, ""), "v-^");

  // Without an event system the area hears nothing at all.
  DestroyNow(EventSystem::Current());
  click();
  EXPECT_EQ(area->Heard, "");
}

TEST_F(Overlay, SeveralTapsCountOnlyInQuickSuccession) {
  const auto area = CoveredTapArea<NoBlockClickHandler>();
  area->clickTimes = 3;
  std::string trace;
  area->clickListener += [&] { trace += '!'; };
  // The third tap comes too late after the second and starts a new count, so taps 3, 4 and 5 fire
  // the first time. The count then starts over, and taps 6, 7 and 8 fire again. The dot is written
  // before its tap, so the mark follows the dot of the tap that fired.
  for (const double pause : {0.0, 0.7, 0.75, 0.7, 0.7, 0.0, 0.0, 0.0}) {
    Time::Spend(pause);  // and the tap itself takes two frames
    trace += '.';
    Tap({10, 10});
  }
  EXPECT_EQ(trace, ".....!...!");
}

TEST(DebugGUI, WritesNumbersCompactly) {
  // The units are steps of 1024, but a unit changes only at 10000: 10000 / 1024 is 9.766K, and
  // 10240000, exactly 10000K, becomes 9.766M. There is nothing above M, so 2 to the 40th stays in
  // M.
  const std::pair<int64_t, const char*> cases[] = {{-5, "-5"},           {9999, "9999"},
                                                   {10000, "9.766K"},    {10239999, "9,999.999K"},
                                                   {10240000, "9.766M"}, {1LL << 40, "1,048,576.000M"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(DebugGUI::NumberToString(number), text);
}

class FancyButton : public Button {};

TEST(DebugGUI, BuildsControlsThatWork) {
  UseScreen(200, 100);
  const auto canvas = MakeCanvas();
  const auto toggle = DebugGUI::createItemToggle("Fog");
  const auto button = DebugGUI::createItemButton("Go");
  toggle->GetTransform()->SetParent(canvas, Placement::KeepLocal);
  button->GetTransform()->SetParent(canvas, Placement::KeepLocal);
  DebugGUI::setUIRect(toggle->GetTransform(), {0, 0, 100, 25});
  DebugGUI::setUIRect(button->GetTransform(), {100, 50, 100, 25});
  button->Clicked += [toggle] { toggle->SetIsOn(true); };

  EXPECT_TRUE(Shows(DrawFrame(), 5, 5, {0.4f, 0.4f, 0.4f}));
  // Just inside the button's lower left corner, as the rectangles are measured from the bottom
  // left.
  Tap({105, 55});
  EXPECT_TRUE(Shows(DrawFrame(), 5, 5, {0.2f, 0.2f, 0.6f}));
  EXPECT_THAT(ActiveChildNames(toggle->GetTransform()), ElementsAre("mak", "txt"));
  EXPECT_EQ(At<Text>(button->GetSceneObject(), "txt")->GetAlignment(), Alignment::MiddleCenter);
  // The image comes with a plain Button, not with a class derived from it.
  EXPECT_FALSE(DebugGUI::createUI<FancyButton>(canvas, "subclass", 0, 50)->GetComponent<Image>());
}

}  // namespace
}  // namespace RQFrame
