/*
 * Clicks, submits and direct calls share `Press`, which checks interactability once, ahead of both
 * listener sets.
 */
#include "engine/ui/controls/Button.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(Button, Selectable).Field("OnClick", &Button::OnClick);

void Button::Press() {
  if (!IsInteractable()) return;
  MakeWiredCalls(OnClick);
  Clicked();
}

}  // namespace Engine
