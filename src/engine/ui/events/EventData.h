#pragma once

#include "engine/graphics/drawing/Camera.h"

namespace Engine {

class EventSystem;
class Raycaster;

/// Something that lies under a pointer.
struct RaycastResult {
  /// Null for "nothing".
  Handle<SceneObject> Target;
  Handle<Raycaster> Source;
  float Distance = 0.0f;
  /// Its place in the list when it was added.
  int Index = 0;
  /// Among the graphics of one root canvas, higher is drawn later.
  int Depth = 0;
  int SortingGroupId = 0;
  int SortingGroupOrder = 0;
  int SortingLayer = 0;
  int SortingOrder = 0;
  Vector3 WorldPosition;
  Vector3 WorldNormal;
  Vector2 ScreenPosition;
  int DisplayIndex = 0;

  bool operator==(const RaycastResult&) const = default;
};

/// What a handler is told. It is a value: a handler that needs it later keeps a copy.
struct EventData {
  virtual ~EventData() = default;
  EventData() = default;
  EventData(const EventData&) = default;
  EventData& operator=(const EventData&) = default;

  Handle<EventSystem> System;
};

/// A finger, or the mouse with its left button. Positions are screen pixels.
struct PointerEventData : EventData {
  static constexpr int kMouse = -1;

  PointerEventData() = default;
  explicit PointerEventData(Vector2 position) : Position(position) {}

  /// The finger's id, or `kMouse`.
  int PointerId = kMouse;
  Vector2 Position;
  /// The movement since the last frame.
  Vector2 Delta;
  Vector2 PressPosition;
  Vector2 ScrollDelta;

  /// The topmost hit now, and at the press.
  RaycastResult CurrentHit;
  RaycastResult PressHit;

  /// Who gets the release, the click and the drag events of this press.
  Handle<SceneObject> PressTarget;
  Handle<SceneObject> ClickTarget;
  Handle<SceneObject> DragTarget;
  bool IsDragging = false;

  /// The camera through which the press hit; null for an overlay.
  Handle<Camera> PressCamera() const;
};

}  // namespace Engine
