#pragma once

#include "engine/math/Rect.h"

namespace Engine {

struct Resolution {
  int Width = 0;
  int Height = 0;

  bool operator==(const Resolution&) const = default;
};

/// The device's display, in its own pixels.
struct Display {
  int Width = 720;
  int Height = 1280;
  /// What a notch or rounded corners take from each edge.
  float InsetTop = 0.0f;
  float InsetBottom = 0.0f;
  float InsetLeft = 0.0f;
  float InsetRight = 0.0f;
};

/// The surface that the game draws on: the display, or fewer pixels stretched over it. Main thread only.
class Screen {
 public:
  static int Width() { return CurrentResolution().Width; }
  static int Height() { return CurrentResolution().Height; }
  static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  static Resolution CurrentResolution();
  /// Takes effect inside the call. `OutOfRangeError` unless both sides are above 0.
  static void SetResolution(int width, int height, bool fullScreen = true);

  static bool IsFullScreen();
  static void SetFullScreen(bool fullScreen);

  /// In the pixels of the current resolution, from the bottom left corner.
  static Rect SafeArea();

  static const Display& CurrentDisplay();
  /// For the window, `main` or a test. The resolution becomes the display's.
  static void SetDisplay(const Display& display);
};

}  // namespace Engine
