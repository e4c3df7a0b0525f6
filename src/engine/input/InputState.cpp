/*
 * Applies the waiting events to the input state at the `Input` phase of each frame. `BeginFrame`
 * clears what held for one frame only, then applies events from the front until one of the `Apply`
 * overloads refuses, and finally raises `Updated`. A refused event stays in front and holds back
 * all behind it, which keeps the order and lets every change be seen for a frame.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "base/ProcessWide.h"
#include "engine/EngineLog.h"
#include "engine/loop/FrameLoop.h"

namespace Engine {

InputState& InputState::Instance() { return ProcessWide<InputState>(); }

InputState::InputState() {
  // Runs when the state is first used, which is what hooks input into the frame loop.
  FrameLoop::At(Phase::Input) += [] { Instance().BeginFrame(); };
}

InputState::Switch& InputState::Key(KeyCode key) {
  // A negative value becomes huge in the cast, so one comparison covers both ends.
  if (static_cast<size_t>(key) >= Keys.size()) throw OutOfRangeError("there is no such key");
  return Keys[static_cast<size_t>(key)];
}

InputState::Switch& InputState::MouseButton(int button) {
  if (button < 0 || button >= Input::kMouseButtonCount) throw OutOfRangeError("there is no such mouse button");
  return MouseButtons[button];
}

void InputState::BeginFrame() {
  ForgetChanges();
  while (!Pending.empty() && std::visit([this](const auto& event) { return Apply(event); }, Pending.front())) {
    Pending.pop_front();
  }
  CallEachGuarded(Updated);
}

void InputState::ForgetChanges() {
  for (Switch& key : Keys) key.HasChanged = false;
  for (Switch& button : MouseButtons) button.HasChanged = false;
  Keystrokes.clear();
  WheelDelta = {};
  // Touches that ended were reported in the last frame; they go before the rest are reset to
  // `Stationary`.
  std::erase_if(Touches, [](const Touch& touch) { return touch.HasEnded(); });
  for (Touch& touch : Touches) {
    touch.Phase = TouchPhase::Stationary;
    touch.Delta = {};
  }
}

bool InputState::Apply(const SwitchEvent& event) {
  if (event.Target->IsDown != event.Down) {
    // A press and release posted together take two frames: the press sets `HasChanged`, the
    // release is refused, and it applies after the next `ForgetChanges`.
    if (event.Target->HasChanged) return false;
    *event.Target = {.IsDown = event.Down, .HasChanged = true};
  }
  // Outside the check above, so a press of a key already down still counts as typing.
  if (event.Down && event.Key != KeyCode::None) Keystrokes.push_back({.Key = event.Key});
  return true;
}

bool InputState::Apply(const CharacterEvent& event) {
  Keystrokes.push_back({.Character = event.Character});
  return true;
}

bool InputState::Apply(const MouseMoveEvent& event) {
  // A press or a release must be seen at the place where it happened.
  if (std::ranges::any_of(MouseButtons, &Switch::HasChanged)) return false;
  MousePosition = event.Position;
  return true;
}

bool InputState::Apply(const WheelEvent& event) {
  WheelDelta += event.Notches;
  return true;
}

bool InputState::Apply(const TouchEvent& event) {
  if (event.Phase == TouchPhase::Began) return BeginTouch(event);

  const auto touch = std::ranges::find(Touches, event.Finger, &Touch::FingerId);
  // True drops the event: the finger was ignored when it came down, or is already gone.
  if (touch == Touches.end() || touch->HasEnded()) return true;
  const bool moves = event.Phase == TouchPhase::Moved;
  // A new touch shows as `Began` for a whole frame, and a movement is seen before the end that
  // follows it.
  if (touch->Phase == TouchPhase::Began || (touch->Phase == TouchPhase::Moved && !moves)) return false;

  if (moves) {
    // Several moves in a frame add up: from x = 10 to 14 and then 20 gives 4 + 6 = 10.
    touch->Delta += event.Position - std::exchange(touch->Position, event.Position);
    touch->Pressure = event.Pressure.value_or(touch->Pressure);
  }
  if (!moves || touch->Delta != Vector2()) touch->Phase = event.Phase;
  if (primary_finger_ == event.Finger) {
    MousePosition = touch->Position;
    if (!moves) {
      MouseButtons[0] = {.IsDown = false, .HasChanged = true};
      // No remaining finger takes over as the mouse; the next one must come down on an empty list.
      primary_finger_.reset();
    }
  }
  return true;
}

bool InputState::BeginTouch(const TouchEvent& event) {
  // An ended touch is still listed for this frame. Waiting gives a quick second tap its own frame,
  // even with the same finger id, and its own press of button 0.
  if (std::ranges::any_of(Touches, &Touch::HasEnded)) return false;
  if (std::ranges::count(Touches, event.Finger, &Touch::FingerId) > 0 || (!MultiTouch && !Touches.empty())) return true;

  if (Touches.empty()) {
    primary_finger_ = event.Finger;
    MousePosition = event.Position;
    MouseButtons[0] = {.IsDown = true, .HasChanged = true};
  }
  // Stays true once any accepted touch has brought a pressure.
  HasPressure |= event.Pressure.has_value();
  Touches.push_back({.FingerId = event.Finger, .Position = event.Position, .Pressure = event.Pressure.value_or(1.0f)});
  return true;
}

}  // namespace Engine
