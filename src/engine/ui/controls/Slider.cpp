/*
 * Maps a number in a range to the anchors of a fill and a knob, and a pointer position back to a
 * number. Setters go through ChangeValue, which compares GetValue before and after, updates the
 * display and raises ValueChanged when the result differs. ShowValue and FollowPointer are
 * inverses and must treat axis and direction alike.
 */
#include "engine/ui/controls/Slider.h"

#include "base/reflection/Register.h"
#include "engine/ui/canvas/RectUtility.h"

namespace Engine {
namespace {

/// Anchors the rectangle between two shares of its parent along an axis, and stretches it across.
void Span(RectTransform& rect, int axis, float from, float to) {
  Vector2 min = Vector2::Zero();
  Vector2 max = Vector2::One();
  min[axis] = from;
  max[axis] = to;
  // Anchors are shares of the parent, so the display stays right when the parent is resized.
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
}

}  // namespace

RQ_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

RQ_CLASS(Slider, Selectable)
    .Property("Direction", &Slider::Direction, &Slider::SetDirection)
    .Property("MinValue", &Slider::MinValue, &Slider::SetMinValue)
    .Property("MaxValue", &Slider::MaxValue, &Slider::SetMaxValue)
    .Property("WholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
    .Property("Value", &Slider::GetValue, &Slider::SetValue)
    .Property("FillRect", &Slider::FillRect, &Slider::SetFillRect)
    .Property("HandleRect", &Slider::HandleRect, &Slider::SetHandleRect)
    .Property("NormalizedValue", &Slider::NormalizedValue);

// Rounds before clamping, so a fractional bound wins: in a range up to 2.5, a stored 2.5 rounds to
// 3 and is cut back to 2.5.
float Slider::GetValue() const { return Clamp(whole_numbers_ ? std::round(value_) : value_, min_, max_); }

// NaN is replaced here because it differs even from itself, which would make the test for a change
// true each time.
void Slider::SetValue(float value) { ChangeValue(value_, std::isnan(value) ? min_ : value); }

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  FollowPointer(event);
}

void Slider::OnEnabled() {
  Selectable::OnEnabled();
  ShowValue();
}

bool Slider::IsReversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::ShowValue() {
  const float place = IsReversed() ? 1.0f - NormalizedValue() : NormalizedValue();
  // The fill grows from the end where the direction starts: at 0.3 it spans 0 to 0.3, or 0.7 to 1
  // when reversed.
  if (fill_) Span(*fill_, Axis(), IsReversed() ? place : 0.0f, IsReversed() ? 1.0f : place);
  if (knob_) Span(*knob_, Axis(), place, place);
}

void Slider::FollowPointer(const PointerEventData& event) {
  // The parent of the moving part is the track, since the anchors are shares of that parent. The
  // knob is preferred; a slider with only a fill still follows the pointer.
  const auto moving = knob_ ? knob_ : fill_;
  const auto track = moving && moving->Parent() ? moving->Parent()->GetRectTransform() : nullptr;
  if (!track || !IsInteractable()) return;
  const auto point = RectUtility::ScreenPointToLocalPoint(*track, event.Position, event.PressCamera());
  if (!point) return;
  // On a track from -100 to 100, a point at 50 is place 0.75; in a range of 0 to 10 that sets 7.5,
  // or 2.5 when reversed.
  const float place = InverseLerp(track->GetRect().Min()[Axis()], track->GetRect().Max()[Axis()], (*point)[Axis()]);
  SetValue(Lerp(min_, max_, IsReversed() ? 1.0f - place : place));
}

}  // namespace Engine
