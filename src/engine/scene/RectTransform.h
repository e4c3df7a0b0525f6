#pragma once

#include <array>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A transform with a rectangle that hangs from its parent's rectangle by two anchors. Anchors, pivot, size delta and
/// anchored position are the state; the rectangle, the offsets and the local position follow from them.
///
/// Any transform can become a rectangle later without its handles going stale, because every node is made with room for
/// one. So ask `GetRectTransform`, `As` or `Cast` whether a node is one, never `dynamic_cast`.
class RectTransform final : public Transform {
 public:
  /// Fractions of the parent's rectangle.
  Vector2 AnchorMin() const { return anchor_min_; }
  void SetAnchorMin(Vector2 anchor) { Change(anchor_min_, anchor); }
  Vector2 AnchorMax() const { return anchor_max_; }
  void SetAnchorMax(Vector2 anchor) { Change(anchor_max_, anchor); }

  /// The node's origin, as a fraction of its own rectangle.
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }

  /// How much larger the rectangle is than the span of its anchors.
  Vector2 SizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vector2 size) { Change(size_delta_, size); }

  /// The pivot, measured from the matching point between the anchors.
  Vector2 AnchoredPosition() const { return anchored_position_; }
  void SetAnchoredPosition(Vector2 position) { Change(anchored_position_, position); }
  Vector3 AnchoredPosition3D() const { return Vector3::FromXY(anchored_position_, LocalPosition().z); }
  void SetAnchoredPosition3D(Vector3 position);

  /// The lower left corner measured from the lower left anchor, and the upper right one from the upper right anchor.
  /// Setting one leaves the other where it is.
  Vector2 OffsetMin() const { return anchored_position_ - Vector2::Scale(size_delta_, pivot_); }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  Vector2 OffsetMax() const { return anchored_position_ + Vector2::Scale(size_delta_, Vector2::One() - pivot_); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);

  /// The rectangle in the node's own space.
  Rect GetRect() const { return rect_; }
  /// Sets the width (axis 0) or the height (axis 1), whatever the anchors.
  void SetSizeOnAxis(int axis, float size);

  /// Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;

 private:
  friend class SceneObject;
  friend class Transform;

  static void NotifyResized(const std::vector<Handle<SceneObject>>& resized);

  void OnConstructed() override;
  void BecomeRect();
  void Change(Vector2& part, Vector2 value);
  void Update();
  /// Works out the rectangle and the local position, here and below, and lists the objects whose rectangle changed.
  void Solve(std::vector<Handle<SceneObject>>& resized);
  void FollowLocalPosition(Vector2 position) { anchored_position_ = position - AnchorPoint(); }
  Rect ParentRect() const;
  Vector2 AnchorSpan() const;
  Vector2 AnchorPoint() const;

  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 size_delta_{100.0f, 100.0f};
  Vector2 anchored_position_;
  Rect rect_;  // empty until the node is a rectangle
};

}  // namespace Engine
