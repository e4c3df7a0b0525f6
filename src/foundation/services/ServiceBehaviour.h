#pragma once

#include "foundation/scene/RQBehaviour.h"
#include "foundation/services/Services.h"

namespace RQFrame {

/// The base of services that are components. The system manager runs each one's `Initialize` to its end before it adds
/// the next, so a service finds all the earlier ones. A subclass implements `IService` itself.
class ServiceBehaviour : public RQBehaviour {
 public:
  /// `Initializing`, then `BindService` to its end.
  virtual Steps Initialize();
  /// Where a subclass calls `Services::AddService<Key>(this)`.
  virtual Steps BindService();

 protected:
  /// Where a subclass prepares its state.
  virtual void Initializing() {}
};

}  // namespace RQFrame
