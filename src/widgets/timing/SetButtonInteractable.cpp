/*
 * Sets the button to the opposite state at the start, and a routine sets the wanted one after the
 * delay.
 */
#include "widgets/timing/SetButtonInteractable.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(SetButtonInteractable, Component)
    .Field("target", &SetButtonInteractable::target)
    .Field("delayTime", &SetButtonInteractable::delayTime)
    .Field("isToInteractive", &SetButtonInteractable::isToInteractive);

void SetButtonInteractable::OnStarted() {
  // Without a target no routine starts, so one assigned later is not switched.
  if (!target) return;
  target->SetInteractable(!isToInteractive);
  StartRoutine(SwitchLater());
}

Steps SetButtonInteractable::SwitchLater() {
  co_yield WaitForSeconds(delayTime);
  // The button may have been destroyed during the wait.
  if (target) target->SetInteractable(isToInteractive);
}

}  // namespace RQFrame
