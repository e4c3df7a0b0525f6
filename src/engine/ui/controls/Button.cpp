#include "engine/ui/controls/Button.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(Button, Selectable);

void Button::Press() {
  if (IsInteractable()) Clicked();
}

}  // namespace Engine
