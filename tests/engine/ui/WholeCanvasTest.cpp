/*
 * Runs a complete screen, built from templates in a bundle, through drawing, input, a real window
 * and idle frames. The fixture sets the screen size, opens the bundle before the JSON that refers
 * to it, counts clicks on Play and runs frames so that layout has settled before a test begins.
 * The tests then compare pixels at places that follow from the sizes in the templates, so changing
 * a size there means recalculating the coordinates here.
 */
#include <SDL.h>
#include <sanitizer/allocator_interface.h>

#include "engine/content/Instantiate.h"
#include "engine/graphics/window/Window.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "support/media/VirtualDesktop.h"

namespace Engine {
namespace {

using namespace Testing;

// The border of 16 is wider than the radius of 14, so slicing never stretches the round corners.
constexpr char kRounded[] = R"({"Size": [40, 40], "Border": 16, "Shapes": [{"Radius": 14}]})";

constexpr char kRow[] = R"({"size": [0, 50], "Image": {"Color": "#00ff00"}, "children": {
  "Label": {"anchor": "fill", "margins": 12, "Text": {"Text": "Roll 掷骰子", "FontSize": 20, "Color": "#000000"}}}})";

// The five rows take 5 * 50 + 4 * 4 = 266 in a list of 200. The red fifth begins at 216 and is
// hidden until the list is scrolled. The reference resolution equals the screen's size, so one
// unit is one pixel.
constexpr char kScreen[] = R"({
  "Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {}, "Image": {"Color": "#202838"},
  "CanvasScaler": {"ScaleMode": "ScaleWithScreenSize", "ReferenceResolution": [360, 480]},
  "children": {
    "Story": {"anchor": "fill-top", "size": [-40, 140], "at": [0, -15], "Outline": {}, "Text": {"FontSize": 20,
      "Text": "Three dice roll across the <b>table</b> and come to <color=yellow>rest</color>. 三颗骰子滚过桌面，最后停在<color=yellow>选定的点数</color>上。"}},
    "List": {"anchor": "bottom", "at": [0, 100], "size": [300, 200], "Mask": {},
      "Image": {"Sprite": "@Rounded", "Type": "Sliced"},
      "ScrollView": {"Content": "Rows", "Horizontal": false, "Inertia": false},
      "children": {"Rows": {"anchor": "fill-top", "ContentSizeFitter": {"VerticalFit": "PreferredSize"},
        "VerticalLayoutGroup": {"Spacing": 4, "ChildControlWidth": true, "ChildForceExpandWidth": true},
        "children": {"1": {"use": "@Row"}, "2": {"use": "@Row"}, "3": {"use": "@Row"}, "4": {"use": "@Row"},
                     "5": {"use": "@Row", "Image": {"Color": "#ff0000"}}}}}},
    "Play": {"anchor": "bottom", "at": [0, 20], "size": [200, 60], "Button": {},
      "Image": {"Sprite": "@Rounded", "Type": "Sliced", "Color": "#2456c4"},
      "children": {"Label": {"anchor": "fill", "Shadow": {},
                             "Text": {"Text": "Play 开始", "FontSize": 26, "Alignment": "MiddleCenter"}}}}}})";

// The same colour as "#202838" in the screen's template; the two have to be changed together.
constexpr Color kGround{0.125f, 0.157f, 0.22f};
// The list as placed by the template: centred, 300 of 360 wide, and 100 above the bottom.
constexpr Rect kList{30, 100, 300, 200};

/// A screen from a template: wrapped Latin and Chinese text, a masked scroll view and a button.
class WholeCanvas : public testing::Test {
 protected:
  WholeCanvas() {
    UseScreen(360, 480);
    OpenBundle("ui", {{"Rounded.shapes", kRounded}, {"Row.template.json", kRow}, {"Screen.template.json", kScreen}});
    screen_ = InstantiateJson(R"({"use": "@ui/Screen"})");
    At<Button>(screen_, "Play")->Clicked += [this] { ++clicks_; };
    RunFrames();
  }

  Handle<SceneObject> screen_;
  int clicks_ = 0;
};

TEST_F(WholeCanvas, IsDrawnHeadlessAndTakesATapAndADrag) {
  const Picture before = DrawFrame();
  EXPECT_GE(At<Text>(screen_, "Story")->Generator().LineCount(), 3);
  EXPECT_GT(CountPixels(before, {20, 325, 320, 140}, Color::Yellow(), 0.3f), 100);
  // This strip lies to the right of both the story and the list, so any other colour means that
  // something has spilled over.
  EXPECT_EQ(CountPixels(before, {342, 0, 18, 480}, kGround), 18 * 480);
  EXPECT_TRUE(Shows(before, 300, 280, Color::Green()));
  EXPECT_TRUE(Shows(before, 31, 298, kGround)) << "the mask's corner is round";
  // The fifth row exists below the list's edge, and the mask has to hide it completely.
  EXPECT_EQ(CountPixels(before, {0, 0, 360, 480}, Color::Red()), 0);

  Tap({180, 50});
  // The drag of 160 goes well past the 66 hidden units. The wait lets the list return to its end,
  // where the red row covers y from 100 to 150.
  Drag({180, 120}, {180, 280});
  RunSeconds(2);
  const Picture after = DrawFrame();
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(Shows(after, 300, 130, Color::Red()));
  // All green is still inside the list, so the mask also holds after scrolling.
  EXPECT_EQ(CountPixels(after, {0, 0, 360, 480}, Color::Green()), CountPixels(after, kList, Color::Green()));
}

TEST_F(WholeCanvas, RunsInAWindow) {
  // Declared before the window, so it is destroyed after it.
  const VirtualDesktop desktop(400, 560);
  const Window window("Canvas");
  const auto shows = [&](Color color) {
    // The picture reaches the desktop in its own time, so this keeps running until enough of the
    // colour shows.
    return RunUntil([&] { return CountPixels(desktop.Look(), {0, 0, 400, 560}, color) > 5000; });
  };
  const auto click = [](uint32_t type, int x, int y) {
    SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    SDL_PushEvent(&event);
    RunFrames(2);
  };
  EXPECT_TRUE(shows(Color::Green()));

  // SDL counts y downwards: 480 - 430 = 50 is the middle of Play.
  click(SDL_MOUSEBUTTONDOWN, 180, 430);
  click(SDL_MOUSEBUTTONUP, 180, 430);
  EXPECT_EQ(clicks_, 1);
  Drag({180, 120}, {180, 280});
  EXPECT_TRUE(shows(Color::Red()));
}

TEST_F(WholeCanvas, AnIdleFrameAllocatesNothingAndRebuildsNothing) {
#if __has_feature(address_sanitizer)
  // The hooks take plain functions without captures and stay installed after the test, so the
  // counter has to be static. Being thread-local, it leaves out what other threads allocate.
  static thread_local int allocations = 0;
  std::vector<DrawGroup> groups;
  const auto run_drawn_frames = [&] {
    for (int frame = 0; frame < 10; ++frame) {
      RunFrames();
      // Clearing keeps the vector's capacity, so collecting again need not allocate.
      groups.clear();
      CanvasSystem::Instance().CollectGroups(nullptr, groups);
    }
  };
  InputSource::MoveMouse({180, 50});
  // A first round lets buffers grow and the hover effect on Play finish before counting starts.
  run_drawn_frames();

  const auto work = CanvasSystem::Instance().WorkDone();
  __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                            [](const volatile void*) {});
  run_drawn_frames();
  // The count is copied first, so allocations made by the check itself cannot change it.
  EXPECT_EQ(int{allocations}, 0);
  EXPECT_EQ(CanvasSystem::Instance().WorkDone(), work);
#else
  GTEST_SKIP() << "allocations are counted through the address sanitizer";
#endif
}

}  // namespace
}  // namespace Engine
