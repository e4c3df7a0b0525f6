/*
 * Turns presses, releases and frames into three optional actions, with a timer that decides when a
 * press has become long.
 */
#include "ui/pointer/PointerDownUpListener.h"

#include "base/reflection/Register.h"
#include "engine/loop/Time.h"

namespace RQFrame {

RQ_CLASS(PointerDownUpListener, Component);

void PointerDownUpListener::OnPointerDown(const PointerEventData&) {
  timer_.Press();
  if (pointerDownAction) pointerDownAction(GetSceneObject());
}

void PointerDownUpListener::OnPointerUp(const PointerEventData&) {
  timer_.Release();
  if (pointerUpAction) pointerUpAction(GetSceneObject());
}

void PointerDownUpListener::OnFrame() {
  if (!timer_.Advance(Time::Delta())) return;
  // Stopping the timer keeps the long action from running again on each later frame of the same
  // press.
  timer_.Release();
  if (pointerLongAction) pointerLongAction(GetSceneObject());
}

}  // namespace RQFrame
