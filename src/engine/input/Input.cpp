/*
 * Answers questions about keys, mouse, touches and gravity from the one shared `InputState`. Key,
 * button and touch state changes in the frame's input step, so answers about them stay the same
 * between two such steps. Settings such as `MultiTouchEnabled` are written straight into that
 * state.
 */
#include "engine/input/Input.h"

#include "base/reflection/Register.h"
#include "engine/input/InputState.h"

namespace Engine {
namespace {

InputState& State() { return InputState::Instance(); }

// `HasChanged` is cleared at the start of each input step, so together with `IsDown` it tells the
// direction of this frame's change.
bool WentDown(InputState::Switch state) { return state.HasChanged && state.IsDown; }
bool WentUp(InputState::Switch state) { return state.HasChanged && !state.IsDown; }

}  // namespace

// Repeats the enumerators of `KeyCode.h` by hand, so a key added there has to be added here too.
RQ_ENUM(KeyCode, None, Backspace, Tab, Return, Escape, Space, Delete, UpArrow, DownArrow, LeftArrow, RightArrow, Home,
        End, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, A, B, C, D, E, F, G, H, I,
        J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);

bool Gyroscope::IsAvailable() { return State().Gravity.has_value(); }
bool Gyroscope::Enabled() { return State().GyroscopeIsOn; }
void Gyroscope::SetEnabled(bool enabled) { State().GyroscopeIsOn = enabled; }
// Zero also when the sensor is on but has given no reading. Readings are stored while it is off,
// so switching it on shows the latest one at once.
Vector3 Gyroscope::Gravity() { return Enabled() ? State().Gravity.value_or(Vector3()) : Vector3(); }

bool Input::GetKey(KeyCode key) { return State().Key(key).IsDown; }
bool Input::GetKeyDown(KeyCode key) { return WentDown(State().Key(key)); }
bool Input::GetKeyUp(KeyCode key) { return WentUp(State().Key(key)); }
// A view of the state's own vector, which the next input step clears; copy what must last longer.
std::span<const Keystroke> Input::Keystrokes() { return State().Keystrokes; }

bool Input::MousePresent() { return State().HasMouse; }
bool Input::GetMouseButton(int button) { return State().MouseButton(button).IsDown; }
bool Input::GetMouseButtonDown(int button) { return WentDown(State().MouseButton(button)); }
bool Input::GetMouseButtonUp(int button) { return WentUp(State().MouseButton(button)); }
Vector2 Input::MousePosition() { return State().MousePosition; }
Vector2 Input::MouseScrollDelta() { return State().WheelDelta; }

std::span<const Touch> Input::Touches() { return State().Touches; }

// `index` is a place in `Touches()`, not a finger id, and it shifts when an earlier touch is
// removed. The result is a copy and outlives the frame.
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= TouchCount()) throw OutOfRangeError("there is no touch " + std::to_string(index));
  return Touches()[index];
}

bool Input::TouchPressureSupported() { return State().HasPressure; }
bool Input::MultiTouchEnabled() { return State().MultiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { State().MultiTouch = enabled; }

Multicast<void()>& Input::Updated() { return State().Updated; }

}  // namespace Engine
