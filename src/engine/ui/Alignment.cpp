/*
 * Registers the nine alignments with reflection, by name, in their declared order.
 */
#include "engine/ui/Alignment.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
        LowerRight);

}  // namespace Engine
