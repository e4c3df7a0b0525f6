/*
 * Offers the manager as `IEventService` once its service is bound; `Notify` then wraps the event
 * and raises it with the manager as sender.
 */
#include "foundation/events/EventManager.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(EventManager, ServiceBehaviour);

Steps EventManager::BindService() {
  Services::AddService<IEventService>(this);
  co_return;
}

void EventManager::Notify(Event notification) { EventRaise(*this, EventRaiseEventArgs(std::move(notification))); }

}  // namespace RQFrame
