/*
 * Opens real windows on a virtual desktop and checks both directions: frames reach the desktop,
 * and SDL events reach the input and the application. The desktop belongs to the fixture, so it is
 * there before a test opens its window and outlives it.
 */
#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/graphics/drawing/Camera.h"
#include "engine/graphics/window/Window.h"
#include "engine/input/Input.h"
#include "support/Frames.h"
#include "support/media/Pixels.h"
#include "support/media/VirtualDesktop.h"

namespace Engine {
namespace {

using namespace Testing;

/// The window gets 90% of the desktop: 180 by 90 pixels, half the screen's size, at (10, 5).
class WindowTest : public testing::Test {
 protected:
  WindowTest() { UseScreen(360, 180); }

  // SDL queues a copy of the event, and the frames run afterwards let the window pick it up. A
  // press therefore still counts as new when the test asks for it.
  static void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    RunFrames();
  }

  VirtualDesktop desktop_{200, 100};
};

TEST_F(WindowTest, ShowsEachFrameAndHandsBackToHeadlessDrawing) {
  const auto camera = Spawn<Camera>();
  camera->BackgroundColor = Color::Red();
  camera->Viewport = {0, 0, 0.5f, 0.5f};
  const Picture headless = DrawFrame();
  const auto quarter_is = [&](Color color) {
    // The quarter is 90 by 45 pixels in the window. The last two columns and rows are left out, as
    // scaling may blend them with their neighbours.
    return RunUntil([&] { return CountPixels(desktop_.Look(), {10, 5, 88, 43}, color) == 88 * 43; });
  };

  {
    const Window window("Test");
    // Just one window may be open at a time.
    EXPECT_THROW(Window("Another"), InvalidOperationError);
    EXPECT_TRUE(quarter_is(Color::Red()));
    EXPECT_TRUE(DrawFrame() == headless);
    camera->BackgroundColor = Color::Blue();
    // Half the desktop's width and height, but the same proportions as before, so the picture is
    // scaled to the same 180 by 90 pixels.
    Screen::SetResolution(100, 50);
    EXPECT_TRUE(quarter_is(Color::Blue()));
    // This is pixel (92, 47) of the window, just past the quarter, where no camera draws.
    EXPECT_TRUE(Shows(desktop_.Look(), 102, 52, Color::Black()));
  }
  // The window closed at the end of the block, and drawing has to work without it again.
  EXPECT_TRUE(Shows(DrawFrame(), 10, 10, Color::Blue()));
}

TEST_F(WindowTest, ItsEventsReachInputAndTheApplication) {
  const Window window("Test");
  RunFrames(3);

  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 20, .y = 10}});
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  // The window counts from the top and is half the screen's size. The middle of pixel (20, 10) is
  // at 20.5 * 2 = 41 across and 10.5 * 2 = 21 down, which is 180 - 21 = 159 from the bottom.
  EXPECT_TRUE(Near(Input::MousePosition(), {41, 159}));
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F2}}});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F2));
  Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.25f}});
  ASSERT_EQ(Input::TouchCount(), 1);
  // Finger positions are fractions of the window: 0.25 * 360 = 90 across, and 180 - 0.25 * 180 =
  // 135 from the bottom.
  EXPECT_TRUE(Near(Input::GetTouch(0).Position, {90, 135}));

  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  EXPECT_TRUE(Application::IsPaused());
  Send({.type = SDL_QUIT});
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(WindowTest, WithoutADesktopItSaysSo) {
  // X11 programs find their desktop through this variable, so without it no window can open.
  unsetenv("DISPLAY");
  EXPECT_FALSE(Window::CanOpen());
  EXPECT_THROW(Window("Test"), NotSupportedError);
}

}  // namespace
}  // namespace Engine
