/*
 * Registers the mask for reflection, with its one switch as a plain field.
 */
#include "engine/ui/masks/Mask.h"

#include "base/reflection/Register.h"

namespace Engine {

RQ_CLASS(Mask, Component).Field("ShowMaskGraphic", &Mask::ShowMaskGraphic);

}  // namespace Engine
