#pragma once

#include <cstdint>

#include "platform/java/JavaObject.h"

namespace Engine {

/// The engine's own Java class, which hosts the game in an activity. Errors of the bridge reach the caller.
struct AndroidPlayer {
  static constexpr char kClassName[] = "com.tarnwick.player.EnginePlayer";

  /// Null until Android has made the activity.
  static JavaObject CurrentActivity();

  /// How many pixels of the screen's height the activity's window does not show, as under the on-screen keyboard.
  static int32_t CoveredHeight(const JavaObject& activity);
};

}  // namespace Engine
