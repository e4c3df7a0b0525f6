/*
 * Passes an animator's state changes on to the subscribers of `_eventRaise`. Both callbacks pair
 * the state concerned with the one that the same layer is in now, and `Raise` packs the two as
 * parameters.
 */
#include "widgets/animation/VisualFSMHandler.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(VisualFSMHandler, StateBehaviour);

void VisualFSMHandler::OnStateEnter(Handle<Animator> animator, const AnimatorStateInfo& state, int layer) {
  Raise("OnStateEnter", state, animator->CurrentState(layer));
}

void VisualFSMHandler::OnStateExit(Handle<Animator> animator, const AnimatorStateInfo& state, int layer) {
  Raise("OnStateExit", state, animator->CurrentState(layer));
}

void VisualFSMHandler::Raise(const char* event_name, const AnimatorStateInfo& state, const AnimatorStateInfo& current) {
  if (_eventRaise) _eventRaise(*this, EventRaiseEventArgs({event_name, {Value::Of(state), Value::Of(current)}}));
}

}  // namespace RQFrame
