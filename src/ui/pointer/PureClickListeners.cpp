/*
 * Runs an action on each click, and in the passing kind then relays the click to another object.
 */
#include "ui/pointer/PureClickListeners.h"

#include "base/reflection/Register.h"
#include "ui/passing/EventRelay.h"

namespace RQFrame {

RQ_CLASS(PurePointerClickListener, Component);
RQ_CLASS(PurePointerClickPassListener, Component);

void PurePointerClickListener::OnPointerClick(const PointerEventData&) {
  if (clickAction) clickAction();
}

void PurePointerClickPassListener::OnPointerClick(const PointerEventData& event) {
  if (clickAction) clickAction();
  // It leaves this object out of the hits, and must outlive the call below to prevent a loop.
  const EventRelay relay(*this, ClassOf<IPointerClickHandler>());
  const auto beneath = relay.ReceiversAt(event);
  if (!beneath.empty()) ExecuteEvents::Execute(beneath.front(), &IPointerClickHandler::OnPointerClick, event);
}

}  // namespace RQFrame
