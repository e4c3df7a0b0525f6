/*
 * Registers the rectangle mask for reflection; it has no fields of its own.
 */
#include "engine/ui/masks/RectMask.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(RectMask, Component);

}  // namespace Engine
