/*
 * Translates SDL events into calls on `InputSource` and `Application`. `ForwardWindowEvent` picks
 * a helper by event type. Mouse and finger positions are first turned into shares of the window
 * and then, in `OnScreen`, into screen pixels counted from the bottom, so the window may differ in
 * size from the screen. Input is only queued here; `InputState` applies it in the frame's input
 * step.
 */
#include "engine/graphics/window/WindowEvents.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/input/InputSource.h"

namespace Engine {
namespace {

/// Keys that follow each other in both numberings.
struct KeyRun {
  // A run covers the keycodes from `First` up to, but not including, `First + Count`.
  SDL_Keycode First;
  KeyCode Key;
  int Count = 1;
};

// The runs don't overlap, so a key matches one entry at most; a key outside them is dropped. Runs
// longer than one rely on `KeyCode` keeping its letters, digits and function keys consecutive.
constexpr KeyRun kKeys[] = {
    {SDLK_a, KeyCode::A, 26},          {SDLK_0, KeyCode::Alpha0, 10},
    {SDLK_F1, KeyCode::F1, 12},        {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},          {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},  {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},   {SDLK_SPACE, KeyCode::Space},
    {SDLK_DELETE, KeyCode::Delete},    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},   {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
};

void ForwardKey(const SDL_KeyboardEvent& event) {
  for (const auto& [first, first_key, count] : kKeys) {
    // For the C key the offset from `SDLK_a` is 2, and `KeyCode::A` plus 2 is `KeyCode::C`.
    const int offset = event.keysym.sym - first;
    if (offset < 0 || offset >= count) continue;
    const auto key = static_cast<KeyCode>(static_cast<int>(first_key) + offset);
    // SDL's automatic repeats are key-down events too and pass through here; `InputState` turns
    // them into further keystrokes without a second "down".
    event.type == SDL_KEYDOWN ? InputSource::PressKey(key) : InputSource::ReleaseKey(key);
  }
}

/// From 0..1 of the window, counted from its top left corner.
Vector2 OnScreen(float x, float y) { return Vector2::Scale({x, 1 - y}, Screen::Size()); }

void MoveMouse(int x, int y, Resolution window) {
  // The added half aims at the middle of a pixel. In a window 100 units high, y = 0 gives 0.005;
  // flipped that is 0.995, or 199 on a screen 200 pixels high.
  const auto share = [](int pixel, int length) {
    return (static_cast<float>(pixel) + 0.5f) / static_cast<float>(length);
  };
  InputSource::MoveMouse(OnScreen(share(x, window.Width), share(y, window.Height)));
}

void ForwardButton(const SDL_MouseButtonEvent& event, Resolution window) {
  // The index is the button number that `Input` uses. SDL numbers the middle button before the
  // right one, so its values can't be used directly.
  constexpr Uint8 kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  // Posted before the button, so that the press or release is seen at its own place. A move queued
  // behind it would wait for the next frame.
  MoveMouse(event.x, event.y, window);
  for (int button = 0; button < std::ssize(kButtons); ++button) {
    if (kButtons[button] != event.button) continue;
    event.type == SDL_MOUSEBUTTONDOWN ? InputSource::PressMouseButton(button) : InputSource::ReleaseMouseButton(button);
  }
}

void ForwardFinger(const SDL_TouchFingerEvent& event) {
  // Negative ids stand for the mouse's buttons.
  const auto finger = static_cast<int>(event.fingerId & INT32_MAX);
  if (event.type == SDL_FINGERDOWN) InputSource::BeginTouch(finger, OnScreen(event.x, event.y));
  if (event.type == SDL_FINGERMOTION) InputSource::MoveTouch(finger, OnScreen(event.x, event.y));
  // `EndTouch` takes no position; the touch ends where it was last reported.
  if (event.type == SDL_FINGERUP) InputSource::EndTouch(finger);
}

void ForwardState(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::NotifyFocus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::NotifyFocus(false);
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) Application::NotifyPause(true);
  if (event.event == SDL_WINDOWEVENT_RESTORED) Application::NotifyPause(false);
}

}  // namespace

void ForwardWindowEvent(const SDL_Event& event, Resolution window_size) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return ForwardKey(event.key);
    case SDL_TEXTINPUT:
      return InputSource::Type(event.text.text);
    case SDL_MOUSEMOTION:
      return MoveMouse(event.motion.x, event.motion.y, window_size);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ForwardButton(event.button, window_size);
    case SDL_MOUSEWHEEL:
      // The precise values keep fractions of a notch, as smooth wheels and touchpads send them.
      return InputSource::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return ForwardFinger(event.tfinger);
    case SDL_WINDOWEVENT:
      return ForwardState(event.window);
    case SDL_APP_LOWMEMORY:
      return Application::NotifyLowMemory();
    case SDL_QUIT:
      return Application::Quit();
    default:
      return;
  }
}

}  // namespace Engine
