/*
 * Opens an SDL window with an OpenGL ES 3.0 context and ties it to the frame loop. The constructor
 * hands the context, which owns SDL's video system and the window, to `GlDevice` and keeps only a
 * raw pointer. From then on the `Begin` phase drains SDL's event queue into `ForwardWindowEvent`,
 * and the `Draw` phase copies the drawn screen to the window and swaps buffers.
 */
#include "engine/graphics/window/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/app/Screen.h"
#include "engine/graphics/drawing/Drawing.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/window/WindowEvents.h"
#include "engine/loop/FrameLoop.h"

namespace Engine {
namespace {

/// Leaves room for the title bar and the desktop's own panels.
constexpr float kLargestShareOfDesktop = 0.9f;

class VideoSystem {
 public:
  VideoSystem() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Without this SDL would also send mouse events for each touch, and a tap would arrive twice,
    // since `InputState` already lets the first finger act as mouse button 0.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw NotSupportedError(std::string("No window can be opened: ") + SDL_GetError());
    }
  }
  VideoSystem(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Scales both sides by one factor that starts at 1, so the shape is kept and the window is never
// enlarged. A 1000x2000 display on a usable desktop of 1920x1000 has room for 1728x900; the factor
// is min(1, 1.728, 0.45), which gives 450x900. If SDL can't tell the bounds, the size stays as
// wanted.
Resolution FittedToDesktop(const Display& display) {
  const Vector2 wanted{static_cast<float>(display.Width), static_cast<float>(display.Height)};
  float scale = 1.0f;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    const Vector2 room = Vector2{static_cast<float>(desktop.w), static_cast<float>(desktop.h)} * kLargestShareOfDesktop;
    scale = std::min({scale, room.x / wanted.x, room.y / wanted.y});
  }
  return {RoundToInt(wanted.x * scale), RoundToInt(wanted.y * scale)};
}

class WindowContext : public GlContext {
 public:
  explicit WindowContext(const std::string& title) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The window only ever gets a finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const auto [width, height] = FittedToDesktop(Screen::CurrentDisplay());
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // Covers both failures: without a window no context is attempted, and `context_` stays null.
    if (!context_) ThrowNoDriver(SDL_GetError());
  }

  SDL_Window* NativeWindow() const { return window_.get(); }

 private:
  // Members are destroyed in reverse order: the context first, then its window, and SDL's video
  // system last. Keep this order of declaration.
  VideoSystem video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, &SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, &SDL_GL_DeleteContext};
};

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

bool Window::CanOpen() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

Window::Window(const std::string& title) : poll_([this] { PollEvents(); }), draw_([this] { DrawFrame(); }) {
  if (!CanOpen()) throw NotSupportedError("No window can be opened: neither DISPLAY nor WAYLAND_DISPLAY is set");
  // The video system lives as long as the open window's context, so its state shows whether there
  // is one already.
  if (SDL_WasInit(SDL_INIT_VIDEO)) throw InvalidOperationError("a window is already open");

  GlDevice::Close();
  auto context = std::make_unique<WindowContext>(title);
  window_ = context->NativeWindow();
  GlDevice::Open(std::move(context));
  FrameLoop::At(Phase::Begin) += poll_;
  FrameLoop::At(Phase::Draw) += draw_;
}

Window::~Window() {
  // The callbacks use `window_`, so they leave the loop before the device closes.
  FrameLoop::At(Phase::Begin) -= poll_;
  FrameLoop::At(Phase::Draw) -= draw_;
  GlDevice::Close();
}

void Window::PollEvents() {
  // Window units, in which SDL reports the mouse; `DrawFrame` asks for drawable pixels instead,
  // which can be more on a high-density display.
  Resolution size;
  SDL_GetWindowSize(window_, &size.Width, &size.Height);
  for (SDL_Event event; SDL_PollEvent(&event);) ForwardWindowEvent(event, size);
}

void Window::DrawFrame() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;
  Resolution pixels;
  SDL_GL_GetDrawableSize(window_, &pixels.Width, &pixels.Height);
  GlDevice::Get().CopyToWindow(*Drawing::DrawScreen(), pixels.Width, pixels.Height);
  SDL_GL_SwapWindow(window_);
}

}  // namespace Engine
