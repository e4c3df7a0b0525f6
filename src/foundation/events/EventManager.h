#pragma once

#include <string>

#include "foundation/events/RQEventArgs.h"
#include "foundation/services/ServiceBehaviour.h"

namespace RQFrame {

struct Event {
  std::string EventName;
  ValueList Parameters = {};
};

struct EventRaiseEventArgs : RQEventArgs {
  explicit EventRaiseEventArgs(Event event) : RaisedEvent(std::move(event)) {}

  Event RaisedEvent;
};

/// A service with one event that every handler hears, whatever its name. For events by name, see `EventCenter`.
class IEventService : public IService {
 public:
  EventOf<EventRaiseEventArgs> EventRaise;

  /// Raises `EventRaise` inside the call. What a handler throws passes to the caller.
  virtual void Notify(Event eventToNotify) = 0;
};

/// Registered under `IEventService`.
class EventManager : public ServiceBehaviour, public IEventService {
 public:
  Steps BindService() override;
  void Notify(Event notification) override;
};

}  // namespace RQFrame
