#pragma once

#include "engine/app/Screen.h"
#include "engine/loop/Steps.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Goes to a full-screen resolution at the end of the frame, with every camera off until the end of the next one.
Steps SwitchResolution(Resolution target);

}  // namespace RQFrame
