/*
 * Registers the component and its two object references under their names for reflection.
 */
#include "ui/holders/BattleWorldObject.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(BattleWorldObject, Component)
    .Field("WorldRoot", &BattleWorldObject::WorldRoot)
    .Field("WorldPlane", &BattleWorldObject::WorldPlane);

}  // namespace RQFrame
