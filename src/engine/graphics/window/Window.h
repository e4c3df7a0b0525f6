#pragma once

#include <string>

#include "base/objects/Delegate.h"

struct SDL_Window;

namespace Engine {

/// Shows the screen on the desktop for as long as it exists: every frame is drawn into it, its mouse, touches and keys
/// go to `InputSource`, and its focus, minimising and closing to `Application`. It has the shape of the current
/// display, made smaller if the desktop has no room for that. At most one at a time, made and dropped between frames.
/// Main thread only.
class Window {
 public:
  /// Whether the process has a desktop to open one on.
  static bool CanOpen();

  /// Throws `NotSupportedError` when there is no desktop or no driver.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

 private:
  void PollEvents();
  void DrawFrame();

  SDL_Window* window_ = nullptr;  // belongs to the graphics device's context
  Action poll_;
  Action draw_;
};

}  // namespace Engine
