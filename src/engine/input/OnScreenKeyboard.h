#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Scalar.h"

namespace Engine {

/// The keyboard that a phone slides over the bottom of the screen. Main thread only.
struct OnScreenKeyboard {
  /// In screen pixels; empty while the keyboard is hidden. Whatever plays the operating system sets it.
  static inline Rect Area;

  /// In whole pixels.
  static int Height() { return TruncateToInt(Area.height); }
};

}  // namespace Engine
