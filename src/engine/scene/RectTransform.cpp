/*
 * Works out a rectangle and its node's local position from anchors, pivot, size delta and anchored
 * position, relative to the parent's rectangle. A change solves this node and then, as far as
 * sizes or pivots change, the rectangles below it. Only when all are solved do the components hear
 * of it, so no hook sees a half-updated tree.
 */
#include "engine/scene/RectTransform.h"

#include "base/reflection/Register.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

RQ_CLASS(RectTransform, Transform)
    .Property("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
    .Property("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
    .Property("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
    .Property("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
    .Property("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
    .Property("OffsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
    .Transient()
    .Property("OffsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
    .Transient()
    .Property("Rect", &RectTransform::GetRect);

void RectTransform::OnConstructed() { SetClass(ClassOf<Transform>()); }

void RectTransform::BecomeRect() {
  if (std::exchange(is_rect_, true)) return;
  SetClass(ClassOf<RectTransform>());
  FollowLocalPosition(LocalPosition().XY());
  Update();
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  SetAnchoredPosition(position.XY());
  // The anchored position governs x and y alone; z is set directly, and `Solve` carries it along.
  MoveTo(Vector3::FromXY(LocalPosition().XY(), position.z));
}

// With pivot 0.5, offsets of (10, 20) and (-10, -20) give a size delta of (-20, -40) and an
// anchored position of (0, 0).
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  size_delta_ = max - min;
  anchored_position_ = min + Vector2::Scale(size_delta_, pivot_);
  Update();
}

void RectTransform::SetSizeOnAxis(int axis, float size) {
  Vector2 size_delta = size_delta_;
  // In a parent 800 wide, anchors at 0.25 and 0.75 span 400, so a width of 500 needs a delta of
  // 100.
  size_delta[axis] = size - AnchorSpan()[axis];
  SetSizeDelta(size_delta);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
  return {
      {{rect_.x, rect_.y, 0}, {rect_.x, rect_.YMax(), 0}, {rect_.XMax(), rect_.YMax(), 0}, {rect_.XMax(), rect_.y, 0}}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  auto corners = LocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

void RectTransform::Change(Vector2& part, Vector2 value) {
  if (std::exchange(part, value) != value) Update();
}

void RectTransform::Update() {
  std::vector<Handle<SceneObject>> resized;
  Solve(resized);
  NotifyResized(resized);
}

void RectTransform::NotifyResized(const std::vector<Handle<SceneObject>>& resized) {
  for (const auto& object : resized) {
    // A hook that ran earlier may have destroyed the object.
    if (object) object->NotifyComponents(&Component::OnRectChanged);
  }
}

void RectTransform::Solve(std::vector<Handle<SceneObject>>& resized) {
  MoveTo(Vector3::FromXY(AnchorPoint() + anchored_position_, LocalPosition().z));

  const Vector2 size = AnchorSpan() + size_delta_;
  // The pivot is the origin: 200 by 100 with pivot (0.5, 0.5) starts at (-100, -50).
  const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // Children depend on this rectangle, not on where the node stands, so a mere move ends here.
  if (std::exchange(rect_, rect) == rect) return;
  resized.push_back(GetSceneObject());
  for (const auto& child : ChildObjects()) {
    if (const auto child_rect = child->GetRectTransform()) child_rect->Solve(resized);
  }
}

// Without a parent the rectangle is empty, and the size is the size delta alone.
Rect RectTransform::ParentRect() const { return Parent() ? Parent()->AsRect().rect_ : Rect(); }

Vector2 RectTransform::AnchorSpan() const { return Vector2::Scale(anchor_max_ - anchor_min_, ParentRect().Size()); }

Vector2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // For a parent from -400 with width 800, anchors 0.25 and 0.75 and pivot 0.5 give -400 + 0.5 *
  // 800 = 0.
  return parent.Min() + Vector2::Scale(anchor_min_ + Vector2::Scale(anchor_max_ - anchor_min_, pivot_), parent.Size());
}

}  // namespace Engine
