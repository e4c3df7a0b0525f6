/*
 * Registers the trigger for reflection, without any fields or properties.
 */
#include "engine/ui/events/EventTrigger.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(EventTrigger, Component);

}  // namespace Engine
