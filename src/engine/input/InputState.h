#pragma once

#include <array>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "engine/input/Input.h"

namespace Engine {

/// What `InputSource` writes and `Input` reads: the waiting events, and the state that they have led to.
struct InputState {
  /// A key or a mouse button.
  struct Switch {
    bool IsDown = false;
    bool HasChanged = false;
  };

  struct SwitchEvent {
    Switch* Target;
    bool Down;
    KeyCode Key = KeyCode::None;
  };
  struct CharacterEvent {
    char32_t Character;
  };
  struct MouseMoveEvent {
    Vector2 Position;
  };
  struct WheelEvent {
    Vector2 Notches;
  };
  struct TouchEvent {
    int Finger;
    TouchPhase Phase;
    Vector2 Position;
    std::optional<float> Pressure;
  };
  using Event = std::variant<SwitchEvent, CharacterEvent, MouseMoveEvent, WheelEvent, TouchEvent>;

  static InputState& Instance();

  InputState();

  Switch& Key(KeyCode key);
  Switch& MouseButton(int button);

  std::deque<Event> Pending;

  std::array<Switch, kKeyCount> Keys;
  std::vector<Keystroke> Keystrokes;

  std::array<Switch, Input::kMouseButtonCount> MouseButtons;
  Vector2 MousePosition;
  Vector2 WheelDelta;
  bool HasMouse = false;

  std::vector<Touch> Touches;
  bool MultiTouch = true;
  bool HasPressure = false;

  std::optional<Vector3> Gravity;
  bool GyroscopeIsOn = false;

  Multicast<void()> Updated;

 private:
  void BeginFrame();
  void ForgetChanges();

  // Each gives false, and changes nothing, when its event must wait for the next frame.
  bool Apply(const SwitchEvent& event);
  bool Apply(const CharacterEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const WheelEvent& event);
  bool Apply(const TouchEvent& event);
  bool BeginTouch(const TouchEvent& event);

  /// The finger that acts as the mouse.
  std::optional<int> primary_finger_;
};

}  // namespace Engine
