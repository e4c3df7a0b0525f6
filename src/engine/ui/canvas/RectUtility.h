#pragma once

#include <optional>

#include "engine/graphics/drawing/Camera.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

enum class Edge { Left, Right, Top, Bottom };

/// Conversions between the screen and rectangles. `camera` is the canvas's `EventCamera`: null for an overlay, whose
/// world is the screen.
struct RectUtility {
  static Vector2 WorldToScreenPoint(Handle<Camera> camera, Vector3 world);
  static Ray ScreenPointToRay(Handle<Camera> camera, Vector2 screen_point);

  /// Where a screen point meets the rectangle's plane, inside the rectangle or not; nothing when it misses the plane.
  static std::optional<Vector3> ScreenPointToWorldPoint(const Transform& rect, Vector2 screen_point,
                                                        Handle<Camera> camera);
  static std::optional<Vector2> ScreenPointToLocalPoint(const Transform& rect, Vector2 screen_point,
                                                        Handle<Camera> camera);
  static bool ContainsScreenPoint(const RectTransform& rect, Vector2 screen_point, Handle<Camera> camera);
  /// Where the middle of a node's rectangle, or else its origin, is on the screen: through the node's canvas, and
  /// without one through the main camera.
  static Vector2 CenterOnScreen(Handle<Transform> node);

  /// The least upright rectangle that holds `rect` in another node's space. For a node above `rect` the answer does
  /// not depend on where that node is, nor on its scale, be it 0.
  static Rect EnclosingRect(const RectTransform& rect, const Transform& other);

  /// Anchors the rectangle to an edge of its parent, `inset` away from it, with `size` along that axis.
  static void SetInsetAndSize(RectTransform& rect, Edge edge, float inset, float size);
  /// Makes the rectangle fill its parent.
  static void Stretch(RectTransform& rect);
};

}  // namespace Engine
