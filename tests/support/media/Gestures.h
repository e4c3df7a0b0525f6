#pragma once

#include <string_view>

#include "engine/input/InputSource.h"
#include "engine/ui/events/EventSystem.h"
#include "support/Frames.h"

// Real input for tests: each helper injects events and runs the frames that deliver them. Positions are screen pixels
// from the lower left.

namespace Testing {

/// An overlay canvas with a raycaster, and an event system if there is none yet. Build the test's UI below it.
Engine::Handle<Engine::Transform> MakeCanvas();

/// Where the middle of an object's rectangle, or else its origin, is on the screen once layout is done.
Engine::Vector2 ScreenPointOf(Engine::Handle<Engine::SceneObject> object);
Engine::Vector2 ScreenPointOf(Engine::Handle<Engine::Component> component);

/// One finger, one frame each.
void PressAt(Engine::Vector2 position);
void MoveTo(Engine::Vector2 position);
void Release();

void Tap(Engine::Vector2 position);
/// Taps at the object's place, so it hits whatever is topmost there.
void Tap(Engine::Handle<Engine::SceneObject> object);
void Tap(Engine::Handle<Engine::Component> component);

/// Presses, moves in equal steps of one frame each, and releases.
void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 4);

/// Down in one frame, up in the next.
void HitKey(Engine::KeyCode key);
void TypeText(std::string_view text);

/// The component at a path below a node, active or not. Throws when it is not there.
template <class T>
Engine::Handle<T> At(Engine::Handle<Engine::SceneObject> root, std::string_view path) {
  const auto node = root->GetTransform()->Find(path);
  const auto component = node ? node->GetComponent<T>() : nullptr;
  if (!component) throw Engine::KeyNotFoundError("no such component at " + std::string(path));
  return component;
}

}  // namespace Testing
