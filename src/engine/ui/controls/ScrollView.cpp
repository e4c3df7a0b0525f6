/*
 * Moves a content rectangle against a viewport and keeps it within its ends as the movement mode
 * asks. Drag and wheel handlers move the content directly; OnLateFrame then either measures the
 * speed of a drag or lets Glide carry the content on, and reports any change. Measure supplies
 * both rectangles in the viewport's space, and WayBack derives from them the correction that
 * dragging, wheeling and gliding share. Drags are tied to one pointer through drag_.
 */
#include "engine/ui/controls/ScrollView.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"
#include "engine/ui/canvas/RectUtility.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {
namespace {

/// Distances below this are rounding, and speeds below the next are rest.
constexpr float kNoDistance = 0.01f;
constexpr float kLeastSpeed = 1.0f;
/// How quickly the speed of a fling follows the pointer, for each second.
constexpr float kVelocityResponse = 10.0f;

/// How far content follows a pull beyond its end: ever less, and never a whole viewport.
float Resisted(float pull, float view_size) {
  // The result nears view_size but does not reach it: in a viewport of 100, a pull of 100 gives
  // about 35 and one of 1000 about 85. The sign of the pull is kept.
  constexpr float kStiffness = 0.55f;
  return view_size > 0.0f ? pull * kStiffness / (std::abs(pull) * kStiffness / view_size + 1.0f) : 0.0f;
}

}  // namespace

RQ_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

RQ_CLASS(ScrollView, Component)
    .Field("Content", &ScrollView::Content)
    .Property("Viewport", &ScrollView::Viewport, &ScrollView::SetViewport)
    .Field("Horizontal", &ScrollView::Horizontal)
    .Field("Vertical", &ScrollView::Vertical)
    .Field("Movement", &ScrollView::Movement)
    .Field("Elasticity", &ScrollView::Elasticity)
    .Field("Inertia", &ScrollView::Inertia)
    .Field("DecelerationRate", &ScrollView::DecelerationRate)
    .Field("ScrollSensitivity", &ScrollView::ScrollSensitivity)
    .Field("Velocity", &ScrollView::Velocity)
    .Transient()
    .Property("NormalizedPosition", &ScrollView::NormalizedPosition);

Vector2 ScrollView::NormalizedPosition() const {
  const auto [view, content] = Measure();
  Vector2 position;
  for (const int axis : {0, 1}) {
    const float hidden = content.Size()[axis] - view.Size()[axis];
    const float passed = view.Min()[axis] - content.Min()[axis];
    // Content from -50 to 250 in a view from 0 to 100 has 200 hidden and 50 passed, so 0.25. With
    // nothing hidden there is no share to compute, and the division is avoided.
    position[axis] = hidden > kNoDistance ? passed / hidden : (passed > kNoDistance ? 1.0f : 0.0f);
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  for (const int axis : {0, 1}) SetNormalizedOnAxis(axis, position[axis]);
}

void ScrollView::SetNormalizedOnAxis(int axis, float position) {
  if (!Content || !std::isfinite(position)) return;
  // Scrolling to what has just been added needs the size that the content is about to get.
  if (LayoutRebuilder::HasPending()) LayoutRebuilder::ForceRebuild(Content);

  const auto [view, content] = Measure();
  Vector2 shift;
  // The inverse of NormalizedPosition: for 0.25 with 200 hidden, the content's lower edge must lie
  // 50 before the view's. This bypasses MoveContent, so it also works on an axis that the user
  // cannot scroll.
  shift[axis] = view.Min()[axis] - position * (content.Size()[axis] - view.Size()[axis]) - content.Min()[axis];
  if (std::abs(shift[axis]) <= kNoDistance) return;
  Content->SetAnchoredPosition(Content->AnchoredPosition() + shift);
  // Otherwise a running fling would carry the content away from the position just set.
  Velocity[axis] = 0.0f;
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
  const auto point = PointInViewport(event);
  if (!point || !Content || !IsActiveAndEnabled()) return;
  // A second pointer that begins a drag takes it over; events of the first are then ignored, as
  // their id no longer matches.
  drag_ = {event.PointerId, *point, Content->AnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEventData& event) {
  const auto point = PointInViewport(event);
  if (!point || !Content || !drag_ || drag_->PointerId != event.PointerId) return;

  // Computed from the start of the drag, not from the last event, so errors do not add up and
  // resistance is not applied twice.
  Vector2 position = drag_->ContentPosition + *point - drag_->Pointer;
  const Vector2 back = WayBack(position - Content->AnchoredPosition());
  position += back;
  if (Movement == ScrollMovement::Elastic) {
    // The position is now at the end, and the pull beyond it is the opposite of the way back. A
    // raw pull 100 past the end of a viewport of 100 has a way back of -100 and ends up about 35
    // past it.
    for (const int axis : {0, 1}) position[axis] -= Resisted(back[axis], Viewport()->GetRect().Size()[axis]);
  }
  MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEventData& event) {
  if (drag_ && drag_->PointerId == event.PointerId) drag_.reset();
}

void ScrollView::OnScroll(const PointerEventData& event) {
  if (!Content) return;
  const Vector2 notches = event.ScrollDelta;
  // Without vertical scrolling, an ordinary wheel moves the content sideways: one notch up shifts
  // it 40 units to the right at the default sensitivity.
  const Vector2 shift = (Vertical ? -notches : Vector2{notches.y - notches.x, 0.0f}) * ScrollSensitivity;
  // The correction is added in full, so the wheel stops at the ends even when the movement is
  // elastic.
  MoveContent(Content->AnchoredPosition() + shift + WayBack(shift));
}

void ScrollView::OnLateFrame() {
  if (!Content) return;
  // Sizes must be settled before anything below measures them.
  if (LayoutRebuilder::HasPending()) LayoutRebuilder::RebuildPending();
  if (const float seconds = Time::UnscaledDelta(); seconds > 0.0f && !drag_) {
    Glide(seconds);
  } else if (seconds > 0.0f && Inertia) {
    const Vector2 speed = (Content->AnchoredPosition() - last_position_) / seconds;
    // Blends rather than replaces: a frame of 0.02 seconds goes a fifth of the way, so one still
    // frame before release does not kill the fling.
    Velocity = Vector2::Lerp(Velocity, speed, seconds * kVelocityResponse);
  }
  last_position_ = Content->AnchoredPosition();

  // The new frames are stored before listeners run, so content moved by a listener is reported in
  // the next frame, not recursively.
  if (const Frames frames = Measure(); std::exchange(reported_, frames) != frames) ValueChanged(NormalizedPosition());
}

void ScrollView::OnDisabled() {
  drag_.reset();
  StopMovement();
}

void ScrollView::Glide(float seconds) {
  const Vector2 back = WayBack();
  if (back == Vector2() && Velocity == Vector2()) return;

  Vector2 position = Content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    float& speed = Velocity[axis];
    if (Movement == ScrollMovement::Elastic && back[axis] != 0.0f) {
      const float end = position[axis] + back[axis];
      position[axis] = SmoothDamp(position[axis], end, speed, Elasticity, seconds);
      // Snaps the last 0.02 units and clears the speed, so that the spring comes to rest exactly
      // at the end.
      if (std::abs(position[axis] - end) <= 2 * kNoDistance) position[axis] = end, speed = 0.0f;
    } else {
      // The power makes slowing independent of the frame rate: at 0.135, a speed of 1000 falls to
      // 135 after a second, however that second is divided.
      speed = Inertia && Scrolls(axis) ? speed * std::pow(DecelerationRate, seconds) : 0.0f;
      if (std::abs(speed) < kLeastSpeed) speed = 0.0f;
      position[axis] += speed * seconds;
    }
  }
  if (Movement == ScrollMovement::Clamped) position += WayBack(position - Content->AnchoredPosition());
  MoveContent(position);
}

ScrollView::Frames ScrollView::Measure() const {
  const auto viewport = Viewport();
  const Rect view = viewport->GetRect();
  if (!Content) return {view, view};

  Rect content = RectUtility::EnclosingRect(*Content, *viewport);
  const Vector2 lack = Vector2::Max(view.Size() - content.Size(), {});
  // Padding goes where the pivot puts it. Content 60 high in a view of 100 lacks 40; with a pivot
  // of 1 all of it goes below, so the content rests at the top.
  const Vector2 corner = content.Min() - Vector2::Scale(lack, Content->Pivot());
  return {view, Rect::FromMinMax(corner, corner + content.Size() + lack)};
}

Vector2 ScrollView::WayBack(Vector2 shift) const {
  if (Movement == ScrollMovement::Unrestricted) return {};
  const auto [view, content] = Measure();
  Vector2 back;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    // A positive gap is empty space inside the view. With the view at 0 to 100, content at -180 to
    // 120 and a shift of -50, the far edge lands at 70 and the way back is 30. Measure makes the
    // content at least as large as the view, so real gaps cannot open on both sides.
    const float gap_before = content.Min()[axis] + shift[axis] - view.Min()[axis];
    const float gap_after = view.Max()[axis] - content.Max()[axis] - shift[axis];
    back[axis] = gap_before > kNoDistance ? -gap_before : (gap_after > kNoDistance ? gap_after : 0.0f);
  }
  return back;
}

void ScrollView::MoveContent(Vector2 position) {
  const Vector2 now = Content->AnchoredPosition();
  Content->SetAnchoredPosition({Horizontal ? position.x : now.x, Vertical ? position.y : now.y});
}

std::optional<Vector2> ScrollView::PointInViewport(const PointerEventData& event) const {
  return RectUtility::ScreenPointToLocalPoint(*Viewport(), event.Position, event.PressCamera());
}

}  // namespace Engine
