/*
 * Registers GameContext's three handles by name, so that reflection can reach them.
 */
#include "client/GameContext.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(GameContext, Component)
    .Field("UICamera", &GameContext::UICamera)
    .Field("PopList", &GameContext::PopList)
    .Field("UIList", &GameContext::UIList);

}  // namespace RQFrame
