/*
 * Holds the display's native size and insets beside the resolution the game draws at, and converts
 * the insets from one to the other.
 */
#include "engine/app/Screen.h"

#include "base/Errors.h"
#include "base/ProcessWide.h"

namespace Engine {
namespace {

struct State {
  Display Native;
  // Copies Native's defaults, so it must stay declared after Native.
  Resolution Drawn = {Native.Width, Native.Height};
  bool FullScreen = true;
};

State& Current() { return ProcessWide<State>(); }

/// Drawn pixels for each of the display's.
Vector2 Scale() {
  const Display& display = Current().Native;
  return {Screen::Size().x / static_cast<float>(display.Width), Screen::Size().y / static_cast<float>(display.Height)};
}

}  // namespace

Resolution Screen::CurrentResolution() { return Current().Drawn; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) throw OutOfRangeError("a resolution needs a width and a height above 0");
  Current().Drawn = {width, height};
  SetFullScreen(fullScreen);
}

bool Screen::IsFullScreen() { return Current().FullScreen; }
void Screen::SetFullScreen(bool fullScreen) { Current().FullScreen = fullScreen; }

// With a 720 by 1280 display drawn at 360 by 640, the scale is 0.5, and a top inset of 80 puts the
// upper edge at 640 - 40 = 600.
Rect Screen::SafeArea() {
  const Display& display = Current().Native;
  const Vector2 scale = Scale();
  return Rect::FromMinMax({display.InsetLeft * scale.x, display.InsetBottom * scale.y},
                          Size() - Vector2{display.InsetRight * scale.x, display.InsetTop * scale.y});
}

const Display& Screen::CurrentDisplay() { return Current().Native; }

void Screen::SetDisplay(const Display& display) {
  // Goes first because it throws on a side of 0 or less; such a display is then never stored, and
  // Scale cannot divide by 0.
  SetResolution(display.Width, display.Height, IsFullScreen());
  Current().Native = display;
}

}  // namespace Engine
