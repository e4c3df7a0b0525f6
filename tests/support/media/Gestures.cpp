/*
 * Turns gestures into queued input events and runs frames until the queue is empty, so a test can
 * check the effect as soon as a helper returns. Taps and drags are built from press, move and
 * release, all with the same finger.
 */
#include "support/media/Gestures.h"

#include "engine/ui/canvas/RectUtility.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr int kFinger = 0;

// Runs one frame even when nothing is pending, and more while events are left over.
void Deliver() {
  do RunFrames();
  while (InputSource::HasPendingEvents());
}

}  // namespace

Handle<Transform> MakeCanvas() {
  if (!EventSystem::Current()) Spawn<EventSystem>("EventSystem");
  const auto canvas = Spawn<Canvas>("Canvas");
  canvas->GetSceneObject()->AddComponent<GraphicRaycaster>();
  return canvas->GetTransform();
}

// Layout is forced first, since a freshly built or changed UI may not have its final rectangles
// yet.
Vector2 ScreenPointOf(Handle<SceneObject> object) {
  Canvas::ForceUpdateCanvases();
  return RectUtility::CenterOnScreen(object->GetTransform());
}

Vector2 ScreenPointOf(Handle<Component> component) { return ScreenPointOf(component->GetSceneObject()); }

void PressAt(Vector2 position) {
  InputSource::BeginTouch(kFinger, position);
  Deliver();
}

void MoveTo(Vector2 position) {
  InputSource::MoveTouch(kFinger, position);
  Deliver();
}

void Release() {
  InputSource::EndTouch(kFinger);
  Deliver();
}

void Tap(Vector2 position) {
  PressAt(position);
  Release();
}

void Tap(Handle<SceneObject> object) { Tap(ScreenPointOf(object)); }

void Tap(Handle<Component> component) { Tap(ScreenPointOf(component)); }

void Drag(Vector2 from, Vector2 to, int steps) {
  PressAt(from);
  // From x = 0 to 100 in 4 steps, the moves go to 25, 50, 75 and 100. The cast keeps the division
  // from rounding down to 0.
  for (int step = 1; step <= steps; ++step) MoveTo(Vector2::Lerp(from, to, static_cast<float>(step) / steps));
  Release();
}

void HitKey(KeyCode key) {
  InputSource::PressKey(key);
  InputSource::ReleaseKey(key);
  Deliver();
}

void TypeText(std::string_view text) {
  InputSource::Type(text);
  Deliver();
}

}  // namespace Testing
