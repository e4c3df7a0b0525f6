#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A listener that a template wires to an event: a registered method of a component.
struct WiredCall {
  Handle<Component> Target;
  std::string Method;
};

/// Makes the calls in order, with `argument` for a method that takes one. A target that has gone is passed over, and a
/// missing method is a `MissingMemberError`. The list is a copy, since a call may change or destroy its owner.
void MakeWiredCalls(std::vector<WiredCall> calls, const Value& argument = {});

}  // namespace Engine
