#include "ui/pointer/PointerClickListener.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"
#include "engine/ui/controls/Button.h"

namespace RQFrame {
namespace {

// The grey levels of a button's pressed tint.
constexpr float kPressed = 0.78f;
constexpr float kUntinted = 1.0f;

}  // namespace

RQ_CLASS(PointerClickListener, PointerEventListener);

void PointerClickListener::OnPointerUp(const PointerEventData&) { EndPress(); }

void PointerClickListener::OnPointerClick(const PointerEventData& event) {
  timer_.Release();
  if (timer_.IsShort() && !drag_start_) NotifyEventCBFunc(event);
}

void PointerClickListener::OnBeginDrag(const PointerEventData& event) {
  drag_start_ = event;
  is_out_of_limit_ = false;
  if (scroll_view_) scroll_view_->OnBeginDrag(event);
}

void PointerClickListener::OnDrag(const PointerEventData& event) {
  if (scroll_view_) scroll_view_->OnDrag(event);
  if (!drag_start_ || is_out_of_limit_ || !IsBeyondDragLimits(event.Position - drag_start_->Position)) return;
  is_out_of_limit_ = true;
  SetBtnPressColor(kUntinted);
}

void PointerClickListener::OnEndDrag(const PointerEventData& event) {
  if (scroll_view_) scroll_view_->OnEndDrag(event);
  const bool is_click = std::exchange(drag_start_, std::nullopt) && timer_.IsShort() && !is_out_of_limit_;
  EndPress();
  if (is_click) NotifyEventCBFunc(event);
}

void PointerClickListener::OnFrame() {
  if (timer_.Advance(Time::Delta())) SetBtnPressColor(kUntinted);
}

// A list takes an item away while it is dragged out of view. The end of that drag will never come here, so the view
// would hold still for good, and the item's next user would lose its clicks.
void PointerClickListener::OnDisabled() {
  timer_.Release();
  if (!drag_start_) return;
  is_out_of_limit_ = true;
  OnEndDrag(PointerEventData(*drag_start_));
}

bool PointerClickListener::IsBeyondDragLimits(Vector2 movement) const {
  return std::abs(movement.x) / screen_size_.x > UIEventListenerMgr::LimitDragLenghtX ||
         std::abs(movement.y) / screen_size_.y > UIEventListenerMgr::LimitDragLenghtY;
}

void PointerClickListener::EndPress() {
  timer_.Release();
  SetBtnPressColor(kPressed);
}

void PointerClickListener::SetBtnPressColor(float value) {
  const auto button = IsDestroyed() ? nullptr : GetComponent<Button>();
  if (!button || button->GetTransition() != SelectableTransition::ColorTint) return;
  ColorBlock colors = button->Colors();
  colors.Pressed = {value, value, value, 1.0f};
  button->SetColors(colors);
}

}  // namespace RQFrame
