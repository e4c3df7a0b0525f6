/*
 * Clicks and submits reach `SetIsOn` through `Flip`, and each new value or check mark ends in
 * `ShowValue`, which makes the graphic opaque or fully transparent.
 */
#include "engine/ui/controls/Toggle.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(Toggle, Selectable)
    .Property("IsOn", &Toggle::IsOn, &Toggle::SetIsOn)
    .Property("CheckMark", &Toggle::CheckMark, &Toggle::SetCheckMark);

void Toggle::SetIsOn(bool on) {
  if (on == is_on_) return;
  // State and graphic change before `ValueChanged` is raised, so a callback reads the new value.
  SetIsOnWithoutNotify(on);
  ValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  is_on_ = on;
  ShowValue();
}

void Toggle::SetCheckMark(Handle<Graphic> graphic) {
  check_mark_ = graphic;
  ShowValue();
}

void Toggle::Flip() {
  if (IsInteractable()) SetIsOn(!is_on_);
}

void Toggle::ShowValue() {
  if (check_mark_ && check_mark_->GetCanvasRenderer()) check_mark_->GetCanvasRenderer()->SetAlpha(is_on_ ? 1.0f : 0.0f);
}

}  // namespace Engine
