#pragma once

#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// Where input enters the engine, from the window, a script or a test. Main thread only.
///
/// Events wait, in order, for the input step of a frame. None is lost to a slow frame: an event that would hide an
/// earlier one, such as the release of a press that no frame has seen yet, waits for the frame after.
struct InputSource {
  /// Pressing a key that is already down repeats it for typing.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void Type(std::string_view text);

  static void MoveMouse(Vector2 position);
  static void PressMouseButton(int button);
  static void ReleaseMouseButton(int button);
  static void TurnWheel(Vector2 notches);

  /// A screen that measures pressure gives it with each touch; 1 is an ordinary press.
  static void BeginTouch(int finger, Vector2 position, std::optional<float> pressure = {});
  static void MoveTouch(int finger, Vector2 position, std::optional<float> pressure = {});
  static void EndTouch(int finger);
  /// The system has taken the touch away: it ends without a click.
  static void CancelTouch(int finger);

  /// The motion sensor's reading; nothing for a device without one. It holds at once.
  static void SetGravity(std::optional<Vector3> gravity);

  /// Whether events are still waiting for a frame.
  static bool HasPendingEvents();
};

}  // namespace Engine
