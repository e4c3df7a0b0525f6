#pragma once

#include <span>

#include "base/objects/Delegate.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger as of this frame. It is reported for the last time in the frame in which it ends.
struct Touch {
  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vector2 Position;
  /// The movement since the last frame.
  Vector2 Delta;
  float Pressure = 1.0f;

  bool HasEnded() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// One step of typing: a character, or else a key going down or repeating.
struct Keystroke {
  KeyCode Key = KeyCode::None;
  char32_t Character = 0;
};

/// The motion sensor. It reports only while it is switched on.
struct Gyroscope {
  static bool IsAvailable();
  static bool Enabled();
  static void SetEnabled(bool enabled);
  /// Where down is, seen from the device, in units of g; zero while the sensor is off.
  static Vector3 Gravity();
};

/// Keys, mouse and touches as they stand in this frame; `InputSource` feeds them. "Down" and "Up" hold for the one
/// frame of the change. Positions are screen pixels from the lower left. Main thread only.
struct Input {
  static constexpr int kMouseButtonCount = 3;

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  /// What was typed in this frame, in order.
  static std::span<const Keystroke> Keystrokes();

  /// False until a mouse has been moved or pressed.
  static bool MousePresent();
  /// Button 0 is the left one, 1 the right and 2 the middle; any other is an `OutOfRangeError`. The first finger acts
  /// as button 0 and moves the position, so that one piece of code can follow the primary pointer on every device.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 MousePosition();
  /// Notches of the wheel in this frame; +y is away from the user.
  static Vector2 MouseScrollDelta();

  /// In the order in which the fingers came down.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  static Touch GetTouch(int index);
  static bool TouchPressureSupported();

  /// While this is off, a finger that comes down beside another is ignored until it lifts.
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  /// Raised in every frame as soon as the state is the new frame's, before any component's `OnFrame`.
  static Multicast<void()>& Updated();
};

}  // namespace Engine
