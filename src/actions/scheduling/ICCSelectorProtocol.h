#pragma once

#include "base/objects/Delegate.h"
#include "foundation/Vocabulary.h"

namespace RQAction {

/// What a timer calls, with the seconds since its last call or its start.
using CCSelector = Delegate<void(float)>;

/// A target of the scheduler: timers are filed under it, and it can ask to be updated every frame.
class ICCSelectorProtocol {
 public:
  virtual ~ICCSelectorProtocol() = default;

  virtual void Update(float dt) = 0;
};

}  // namespace RQAction
