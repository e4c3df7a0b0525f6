#pragma once

#include <optional>

#include "engine/ui/events/EventHandlers.h"

namespace Engine {

/// What the content does at its ends.
enum class ScrollMovement {
  Unrestricted,
  /// It can be pulled beyond them, and springs back.
  Elastic,
  Clamped,
};

/// Moves a content rectangle behind a viewport as it is dragged, flung or wheeled. It cuts nothing off by itself: the
/// viewport carries a mask for that. The drag handlers may be called from outside, to pass a drag on.
class ScrollView : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Handle<RectTransform> Content;
  bool Horizontal = true;
  bool Vertical = true;
  ScrollMovement Movement = ScrollMovement::Elastic;
  /// About how many seconds the content takes to spring back.
  float Elasticity = 0.1f;
  bool Inertia = true;
  /// The share of its speed that flung content keeps after a second.
  float DecelerationRate = 0.135f;
  /// Units for each notch of the wheel.
  float ScrollSensitivity = 40.0f;
  /// Of the content, in units for each unscaled second.
  Vector2 Velocity;

  /// Raised with the normalised position, late in each frame in which content or viewport has moved or changed size.
  Multicast<void(Vector2)> ValueChanged;

  /// The view's own rectangle, unless another has been set.
  Handle<RectTransform> Viewport() const { return viewport_ ? viewport_ : GetRectTransform(); }
  void SetViewport(Handle<RectTransform> viewport) { viewport_ = viewport; }

  /// 0 at the left or bottom end and 1 at the right or top end; beyond them while the content is pulled too far.
  /// Content that fits the viewport has the position 0, or 1 while it is pulled left or down.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedOnAxis(0, position); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedOnAxis(1, position); }

  bool IsDragging() const { return drag_.has_value(); }
  void StopMovement() { Velocity = {}; }

  void OnPotentialDrag(const PointerEventData&) override { StopMovement(); }
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;

 protected:
  void OnAttached() override { GetSceneObject()->AddComponent<RectTransform>(); }
  void OnLateFrame() override;
  void OnDisabled() override;

 private:
  /// The two rectangles in the viewport's space. Content that is too small counts as large as the viewport.
  struct Frames {
    Rect View;
    Rect Content;

    bool operator==(const Frames&) const = default;
  };
  struct DragStart {
    int PointerId;
    Vector2 Pointer;
    Vector2 ContentPosition;
  };

  bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
  Frames Measure() const;
  /// What would bring the content back within its ends, if it were first moved by `shift`.
  Vector2 WayBack(Vector2 shift = {}) const;
  void MoveContent(Vector2 position);
  void SetNormalizedOnAxis(int axis, float position);
  std::optional<Vector2> PointInViewport(const PointerEventData& event) const;
  void Glide(float seconds);

  Handle<RectTransform> viewport_;
  std::optional<DragStart> drag_;
  Vector2 last_position_;
  Frames reported_;
};

}  // namespace Engine
