/*
 * Turns each call into an event at the back of `InputState::Pending`, where it waits for the input
 * step. Two things skip the queue: gravity, and the flag that a mouse exists. Key and button
 * numbers are checked at once, so a bad one throws here and not within a frame.
 */
#include "engine/input/InputSource.h"

#include "base/text/Utf16.h"
#include "engine/input/InputState.h"

namespace Engine {
namespace {

InputState& State() { return InputState::Instance(); }

void Post(InputState::Event event) { State().Pending.push_back(event); }

// Only real mouse input comes through here; a finger acting as button 0 does not make
// `MousePresent` true.
void PostFromMouse(InputState::Event event) {
  State().HasMouse = true;
  Post(event);
}

}  // namespace

// The event points into a fixed array of the shared state, so the pointer stays good while it
// waits. The key goes along for the keystroke list.
void InputSource::PressKey(KeyCode key) { Post(InputState::SwitchEvent{&State().Key(key), true, key}); }

void InputSource::ReleaseKey(KeyCode key) { Post(InputState::SwitchEvent{&State().Key(key), false, key}); }

// One event for each code point, so a character of several bytes stays whole.
void InputSource::Type(std::string_view text) {
  while (!text.empty()) Post(InputState::CharacterEvent{TakeCodePoint(text)});
}

void InputSource::MoveMouse(Vector2 position) { PostFromMouse(InputState::MouseMoveEvent{position}); }

void InputSource::PressMouseButton(int button) {
  // Without a key the event changes the button but adds no keystroke.
  PostFromMouse(InputState::SwitchEvent{&State().MouseButton(button), true});
}

void InputSource::ReleaseMouseButton(int button) {
  PostFromMouse(InputState::SwitchEvent{&State().MouseButton(button), false});
}

void InputSource::TurnWheel(Vector2 notches) { PostFromMouse(InputState::WheelEvent{notches}); }

void InputSource::BeginTouch(int finger, Vector2 position, std::optional<float> pressure) {
  Post(InputState::TouchEvent{finger, TouchPhase::Began, position, pressure});
}

void InputSource::MoveTouch(int finger, Vector2 position, std::optional<float> pressure) {
  Post(InputState::TouchEvent{finger, TouchPhase::Moved, position, pressure});
}

void InputSource::EndTouch(int finger) { Post(InputState::TouchEvent{.Finger = finger, .Phase = TouchPhase::Ended}); }

void InputSource::CancelTouch(int finger) {
  Post(InputState::TouchEvent{.Finger = finger, .Phase = TouchPhase::Canceled});
}

void InputSource::SetGravity(std::optional<Vector3> gravity) { State().Gravity = gravity; }

bool InputSource::HasPendingEvents() { return !State().Pending.empty(); }

}  // namespace Engine
